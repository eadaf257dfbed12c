#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "masterdata/AssetRef.h"
#include "masterdata/CsvField.h"
#include "masterdata/EnhanceMenuType.h"

// The opening of a generator or an island.
struct Parameter_IslandOpen {
    int index = 0;
    EnhanceMenuType type = EnhanceMenuType::Generator;
    int cost_base = 0;
    int cost_unit = 0;
    std::string islandName;
    ImageRef icon;
    bool isActive = false;

    // The opening price: pow(10, cost_unit) x cost_base in single precision, then the saturating conversion.
    std::int64_t OpeningPrice() const;

    static constexpr auto Fields() {
        using R = Parameter_IslandOpen;
        return std::tuple{Field("index", &R::index),           Field("type", &R::type),
                          Field("cost_base", &R::cost_base),   Field("cost_unit", &R::cost_unit),
                          Field("islandName", &R::islandName), Field("icon", &R::icon),
                          Field("isActive", &R::isActive)};
    }
};
