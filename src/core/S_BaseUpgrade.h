#pragma once
#include <cstdint>

// Save record of one base upgrade, keyed by its 1-based index: the bought level.
struct S_BaseUpgrade {
    std::int32_t index = 0;
    std::int32_t level = 0;
};
