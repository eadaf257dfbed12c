/*
 * Holds one island's gate-count row; Get_ParameterGateCount_Calc uses its cost values and returns
 * the level itself as the count.
 */
#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One island's gate-count table. count_ini is carried but read by nothing.
struct Parameter_GateCount {
    int index = 0;
    int count_ini = 0;
    // Get_ParameterGateCount_Calc does not consult this, so a higher level still gets a count and
    // a cost.
    int levelMax = 0;
    float cost_base = 0.0f;
    int cost_unit = 0;
    float rate_cost = 0.0f;

    static constexpr auto Fields() {
        using R = Parameter_GateCount;
        return std::tuple{Field("index", &R::index),         Field("count_ini", &R::count_ini),
                          Field("levelMax", &R::levelMax),   Field("cost_base", &R::cost_base),
                          Field("cost_unit", &R::cost_unit), Field("rate_cost", &R::rate_cost)};
    }
};
