/*
 * Holds one island's stage row, whose cost values Get_ParameterStage_Calc passes to
 * LevelFormula::Cost; level 1 costs cost_base x pow(10, cost_unit).
 */
#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One island's stage-gimmick price table.
struct Parameter_Stage {
    int index = 0;
    float cost_base = 0.0f;
    int cost_unit = 0;
    float rate_cost = 0.0f;

    static constexpr auto Fields() {
        using R = Parameter_Stage;
        return std::tuple{Field("index", &R::index), Field("cost_base", &R::cost_base),
                          Field("cost_unit", &R::cost_unit), Field("rate_cost", &R::rate_cost)};
    }
};
