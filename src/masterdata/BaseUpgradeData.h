/*
 * Each Field pairs a column name with the member it belongs to, so a new column needs both a
 * member and an entry in Fields.
 */
#pragma once
#include <string>
#include <tuple>

#include "masterdata/CsvField.h"

// One gem-bought base upgrade (sheet "BaseUpgrade").
struct BaseUpgradeData {
    int index = 0;
    std::string upgradeName;
    std::string description;

    static constexpr auto Fields() {
        using R = BaseUpgradeData;
        return std::tuple{Field("index", &R::index), Field("upgradeName", &R::upgradeName),
                          Field("description", &R::description)};
    }
};
