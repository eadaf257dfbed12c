/*
 * Describes one ball design of the shop as a plain row, with Fields() pairing each column name
 * with its member; SO_DesignShopData searches such rows by Index.
 */
#pragma once
#include <string>
#include <tuple>

#include "masterdata/AssetRef.h"
#include "masterdata/CsvField.h"
#include "masterdata/RequiredCoinType.h"

// One ball design of the shop. Design 0 is owned from the start.
struct DesignShopData {
    int Index = 0;
    std::string designName;
    ImageRef icon;
    RequiredCoinType coinType = RequiredCoinType::Coin;
    // The price, counted in the currency that coinType selects.
    int requiredNum = 0;

    static constexpr auto Fields() {
        using R = DesignShopData;
        return std::tuple{Field("Index", &R::Index), Field("designName", &R::designName), Field("icon", &R::icon),
                          Field("coinType", &R::coinType), Field("requiredNum", &R::requiredNum)};
    }
};
