/*
 * Turns an opening row into a price: cost_base 25 with cost_unit 2 gives 100 x 25 = 2500.
 */
#include "masterdata/Parameter_IslandOpen.h"

#include "engine/math/Saturate.h"
#include "masterdata/LevelFormula.h"

std::int64_t Parameter_IslandOpen::OpeningPrice() const {
    const float price = LevelFormula::Pow(10.0f, static_cast<float>(cost_unit)) * static_cast<float>(cost_base);
    return engine::SaturateCast<std::int64_t>(price);
}
