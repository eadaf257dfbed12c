#pragma once
#include <cstdint>

// Save record of one ball generator, keyed by its 1-based index.
struct GeneratorData {
    std::int32_t index = 0;
    bool isOpen = false;
    std::int32_t level_time = 0;
    std::int32_t level_value = 0;
    std::int32_t level_CTR = 0;
};
