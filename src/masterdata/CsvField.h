#pragma once
#include <string_view>

// One field of a record type as the CSV reader sees it: its column name and the member it fills. The member's
// type is its kind. A record type lists its fields once, in a static Fields() returning a tuple of these.
template <typename Record, typename Member>
struct CsvField {
    std::string_view name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr CsvField<Record, Member> Field(std::string_view name, Member Record::*member) {
    return {name, member};
}
