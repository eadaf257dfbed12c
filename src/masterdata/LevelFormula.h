#pragma once
#include <cstdint>

// The shared arithmetic of the level tables: single precision, each operation rounded to float.
class LevelFormula {
public:
    // max(level - 1, 0), without overflow, as a float.
    static float Offset(int level);
    // Single-precision power.
    static float Pow(float x, float y);
    // (base x pow(10, unit)) x pow(rate, lv) in single precision, in this order.
    static float Scaled(float base, int unit, float rate, float lv);
    // The standard cost: Scaled(...) converted to a 64-bit integer, saturating.
    static std::int64_t Cost(float base, int unit, float rate, int level);
};
