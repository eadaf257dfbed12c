/*
 * Holds one island's spike row, from which Get_ParameterSpike_Calc derives a size that changes
 * linearly with the level and a cost that follows powers of rate_cost.
 */
#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One island's spike table.
struct Parameter_Spike {
    int index = 0;
    int levelMax = 0;
    float sizeRate_ini = 0.0f;
    // Subtracted once per level above 1, so a positive value shrinks the spike.
    float sizeRate_delta = 0.0f;
    float cost_base = 0.0f;
    int cost_unit = 0;
    float rate_cost = 0.0f;

    static constexpr auto Fields() {
        using R = Parameter_Spike;
        return std::tuple{Field("index", &R::index),
                          Field("levelMax", &R::levelMax),
                          Field("sizeRate_ini", &R::sizeRate_ini),
                          Field("sizeRate_delta", &R::sizeRate_delta),
                          Field("cost_base", &R::cost_base),
                          Field("cost_unit", &R::cost_unit),
                          Field("rate_cost", &R::rate_cost)};
    }
};
