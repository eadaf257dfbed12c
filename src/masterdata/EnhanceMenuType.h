#pragma once
#include <array>
#include <string_view>
#include <utility>

// The two modes of the enhancement menu, and the kind of an opening-table row.
enum class EnhanceMenuType : int { Generator = 0, Island = 1 };

// Member names for the CSV reader (found by argument-dependent lookup).
constexpr auto EnumMembers(EnhanceMenuType) {
    return std::array<std::pair<std::string_view, int>, 2>{{{"Generator", 0}, {"Island", 1}}};
}
