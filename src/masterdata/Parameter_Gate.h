/*
 * Holds one island's gate-rate row, from which Get_ParameterGate_Calc works out a rate and a cost.
 */
#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One island's gate-rate table.
struct Parameter_Gate {
    int index = 0;
    float rate_base = 0.0f;
    float cost_base = 0.0f;
    int cost_unit = 0;
    // Added once per level above 1, so the rate moves linearly while the cost follows powers of
    // rate_cost.
    float rate_gateRate = 0.0f;
    float rate_cost = 0.0f;

    static constexpr auto Fields() {
        using R = Parameter_Gate;
        return std::tuple{Field("index", &R::index),         Field("rate_base", &R::rate_base),
                          Field("cost_base", &R::cost_base), Field("cost_unit", &R::cost_unit),
                          Field("rate_gateRate", &R::rate_gateRate), Field("rate_cost", &R::rate_cost)};
    }
};
