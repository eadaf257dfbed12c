/*
 * Computes per-level growth in float. Cost chains Offset, Scaled and a saturating conversion, so
 * level 1 and anything below it give the price before growth.
 */
#include "masterdata/LevelFormula.h"

#include <cmath>

#include "engine/math/Saturate.h"

float LevelFormula::Offset(int level) {
    // Comparing before subtracting keeps INT_MIN from overflowing.
    const int lv = level > 0 ? level - 1 : 0;
    return static_cast<float>(lv);
}

float LevelFormula::Pow(float x, float y) { return ::powf(x, y); }

float LevelFormula::Scaled(float base, int unit, float rate, float lv) {
    const float mantissa = base * Pow(10.0f, static_cast<float>(unit));
    const float growth = Pow(rate, lv);
    return mantissa * growth;
}

std::int64_t LevelFormula::Cost(float base, int unit, float rate, int level) {
    return engine::SaturateCast<std::int64_t>(Scaled(base, unit, rate, Offset(level)));
}
