#pragma once
#include <string>
#include <vector>

namespace engine {

// What an ad load asks for beyond its ad unit: targeting keywords (none by default).
struct AdRequest {
    std::vector<std::string> keywords;
};

}  // namespace engine
