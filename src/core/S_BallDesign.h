#pragma once
#include <cstdint>

// Save record of one ball design, keyed by its 0-based index: whether it is owned.
struct S_BallDesign {
    std::int32_t index = 0;
    bool isGet = false;
};
