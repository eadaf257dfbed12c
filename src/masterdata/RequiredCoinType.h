#pragma once
#include <array>
#include <string_view>
#include <utility>

// Currency of a ball design's price.
enum class RequiredCoinType : int { Coin = 0, Gem = 1 };

// Member names for the CSV reader (found by argument-dependent lookup).
constexpr auto EnumMembers(RequiredCoinType) {
    return std::array<std::pair<std::string_view, int>, 2>{{{"Coin", 0}, {"Gem", 1}}};
}
