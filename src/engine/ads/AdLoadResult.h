#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/LoadedAd.h"

namespace engine {

// The outcome of one ad load: the ad (empty when none came) and the error (absent when none was given).
struct AdLoadResult {
    std::shared_ptr<LoadedAd> ad;
    std::optional<std::string> error;
};

}  // namespace engine
