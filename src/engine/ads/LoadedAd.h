#pragma once
#include <string>

namespace engine {

// An ad the ads service has loaded and holds ready. Its response information is empty when the service
// gave none.
struct LoadedAd {
    std::string responseInfo;
};

}  // namespace engine
