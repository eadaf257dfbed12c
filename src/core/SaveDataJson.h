#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveData.h"

// The stored text of the save record: one line of JSON, members in field order.
class SaveDataJson {
public:
    static constexpr int kMaxDepth = 16;

    static std::string ToText(const SaveData& data);

    // Reads a stored text. Members match fields by name in any order; unknown members are ignored; a
    // missing member keeps its default; a whole number written as a float (1500000.0, 1.5e6) reads as that
    // integer; an integer beyond its field's range saturates. A member of the wrong kind keeps its default
    // (a list entry that is no object is skipped), writes one log line and is named in *wrongKind (its path,
    // "coin", "levelData_island[2].isOpen"). Gives nullopt, with the reason in *why, when the text is not
    // JSON, not an object or nested deeper than kMaxDepth.
    static std::optional<SaveData> FromText(std::string_view text, std::string* why = nullptr,
                                            std::vector<std::string>* wrongKind = nullptr);
};
