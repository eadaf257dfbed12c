#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveData.h"

// The stored text of the save record: one line of JSON, members in field order.
class SaveDataJson {
public:
    static constexpr int kMaxDepth = 16;

    static std::string ToText(const SaveData& data);

    // Reads a stored text. Members match fields by name in any order; unknown members are ignored; a
    // missing member keeps its default; a member of the wrong kind keeps its default and writes one log
    // line; an integer beyond its field's range saturates. Gives nullopt, with the reason in *why, when the
    // text is not JSON, not an object or nested deeper than kMaxDepth.
    static std::optional<SaveData> FromText(std::string_view text, std::string* why = nullptr);
};
