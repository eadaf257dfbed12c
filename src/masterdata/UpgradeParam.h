#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One level of a base upgrade (sheet "Parameter_BaseUpgrade"). value_next -1 marks the last level.
struct UpgradeParam {
    int index = 0;
    int level = 0;
    float value = 0.0f;
    float value_next = 0.0f;
    int requiredGem = 0;

    bool IsLastLevel() const { return value_next == -1.0f; }

    static constexpr auto Fields() {
        using R = UpgradeParam;
        return std::tuple{Field("index", &R::index), Field("level", &R::level), Field("value", &R::value),
                          Field("value_next", &R::value_next), Field("requiredGem", &R::requiredGem)};
    }
};
