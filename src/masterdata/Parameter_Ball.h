/*
 * Holds the level-table row of one ball generator, with Fields() pairing each column name with its
 * member. SO_WorldParameter finds the row by index and feeds its base, unit and rate values to
 * LevelFormula.
 */
#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One ball generator's level table.
struct Parameter_Ball {
    int index = 0;
    float time_base = 0.0f;
    // A value_base of 2 with value_unit 3 and rate_value 1.5 gives 2000 x 2.25 = 4500 at level 3.
    float value_base = 0.0f;
    int value_unit = 0;
    float cost_base = 0.0f;
    int cost_unit = 0;
    // The _SP cost set prices the special-ball chance; the plain cost set is shared by the
    // interval and value calculations.
    float cost_base_SP = 0.0f;
    int cost_unit_SP = 0;
    float rate_time = 0.0f;
    float rate_value = 0.0f;
    float rate_cost = 0.0f;
    float rate_cost_SP = 0.0f;
    int levelMax_SP = 0;

    static constexpr auto Fields() {
        using R = Parameter_Ball;
        return std::tuple{Field("index", &R::index),
                          Field("time_base", &R::time_base),
                          Field("value_base", &R::value_base),
                          Field("value_unit", &R::value_unit),
                          Field("cost_base", &R::cost_base),
                          Field("cost_unit", &R::cost_unit),
                          Field("cost_base_SP", &R::cost_base_SP),
                          Field("cost_unit_SP", &R::cost_unit_SP),
                          Field("rate_time", &R::rate_time),
                          Field("rate_value", &R::rate_value),
                          Field("rate_cost", &R::rate_cost),
                          Field("rate_cost_SP", &R::rate_cost_SP),
                          Field("levelMax_SP", &R::levelMax_SP)};
    }
};
