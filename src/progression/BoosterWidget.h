#pragma once
#include <functional>

// A booster's header widget as the booster drives it: its on or off look, and the fill of its time bar
// (1 full, 0 empty). The header fills these in; left empty, the call does nothing.
struct BoosterWidget {
    std::function<void(bool)> Initialize;
    std::function<void(float)> SliderRateMod;
};
