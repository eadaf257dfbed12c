#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "masterdata/CsvError.h"

// CSV text to typed records. The first row names the columns; each further row becomes one record, a cell
// going to the field whose name matches its column's raw header or normalised key. Record types list their
// fields once in a static Fields() (see CsvField.h); a field's C++ type is its kind: std::int16_t, int,
// std::int64_t, float, std::string, bool, an enumeration with EnumMembers(), an asset reference (which text
// cannot fill) or a std::vector of these. Every failure throws CsvError; no partly filled result escapes.
// Numbers are read with '.' as the decimal point whatever the locale.
class CSVSerializer {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;
    using HeaderMap = std::unordered_map<std::string, int>;

    template <typename T>
    static std::vector<T> Deserialize(std::string_view text) {
        return CreateArray<T>(ParseCSV(text, ','));
    }
    template <typename T>
    static std::vector<T> Deserialize(const Rows& rows) {
        return CreateArray<T>(rows);
    }

    static Rows ParseCSV(std::string_view text, char separator);

    template <typename T>
    static T DeserializeIdValue(std::string_view text, int id_col, int value_col) {
        return CreateIdValue<T>(ParseCSV(text, ','), id_col, value_col);
    }
    template <typename T>
    static T DeserializeIdValue(const Rows& rows, int id_col, int value_col) {
        return CreateIdValue<T>(rows, id_col, value_col);
    }

    // The header text with 'A'-'Z' lowered, 'a'-'z' and '0'-'9' kept and everything else dropped.
    static std::string NormaliseKey(std::string_view header);
    static HeaderMap BuildHeaderMap(const Row& header);

    // The standard conversions. Integers: optional sign and decimal digits within white space. Floats: a
    // decimal number with optional sign, ',' digit grouping, '.' point and exponent; NaN, infinity and
    // values beyond the float range are refused. Booleans: "true" or "false" in any case, within white space.
    static std::int64_t ReadInteger(std::string_view text, std::int64_t min, std::int64_t max);
    static float ReadFloat(std::string_view text);
    static bool ReadBool(std::string_view text);
    // A text with '.' for an integer field: read as a float, rounded half to even, within [min, max].
    static std::int64_t ReadRoundedInteger(std::string_view text, std::int64_t min, std::int64_t max);
    // A member name in exact case or a whole number, within spaces.
    static int ReadEnum(std::string_view text, std::span<const std::pair<std::string_view, int>> members);

private:
    template <typename M>
    struct IsVector : std::false_type {};
    template <typename E>
    struct IsVector<std::vector<E>> : std::true_type {};

    template <typename M>
    static constexpr bool IsAssetReference = requires { M::kAssetReference; };

    template <typename M>
    static constexpr bool IsInteger = std::is_integral_v<M> && !std::is_same_v<M, bool>;

    template <typename T>
    static std::vector<T> CreateArray(const Rows& rows) {
        if (rows.empty()) throw CsvError("CSV text has no rows");
        const HeaderMap header = BuildHeaderMap(rows.front());
        std::vector<T> result(rows.size() - 1);
        for (std::size_t i = 1; i < rows.size(); ++i) result[i - 1] = Create<T>(rows[i], header);
        return result;
    }

    template <typename T>
    static T Create(const Row& cells, const HeaderMap& header) {
        T record{};
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const auto it = header.find(std::string(field.name));
                        if (it != header.end() && static_cast<std::size_t>(it->second) < cells.size())
                            SetValue(record.*(field.member), field.name, cells[static_cast<std::size_t>(it->second)]);
                    }(),
                    ...);
            },
            T::Fields());
        return record;
    }

    template <typename T>
    static T CreateIdValue(const Rows& rows, int id_col, int val_col) {
        std::unordered_map<std::string, std::size_t> keys;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const Row& row = rows[i];
            if (id_col < 0 || static_cast<std::size_t>(id_col) >= row.size())
                throw CsvError("row " + std::to_string(i) + " has no cell at the id column");
            std::string key = row[static_cast<std::size_t>(id_col)];
            if (key.empty()) continue;
            while (!key.empty() && key.back() == ' ') key.pop_back();
            if (!keys.emplace(key, i).second) throw CsvError("repeated id \"" + key + "\"");
        }
        T record{};
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const auto it = keys.find(std::string(field.name));
                        if (it == keys.end()) {
                            engine::Log::Info("Miss " + std::string(field.name));
                            return;
                        }
                        const Row& row = rows[it->second];
                        if (val_col >= 0 && static_cast<std::size_t>(val_col) < row.size())
                            SetValue(record.*(field.member), field.name, row[static_cast<std::size_t>(val_col)]);
                    }(),
                    ...);
            },
            T::Fields());
        return record;
    }

    template <typename M>
    static void SetValue(M& target, std::string_view name, const std::string& cell) {
        if (cell.empty()) return;
        try {
            if constexpr (IsVector<M>::value) {
                M values;
                std::size_t start = 0;
                while (true) {
                    const std::size_t comma = cell.find(',', start);
                    const std::string_view piece =
                        std::string_view(cell).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                    values.push_back(ConvertElement<typename M::value_type>(piece));
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
                target = std::move(values);
            } else if constexpr (std::is_enum_v<M>) {
                static constexpr auto members = EnumMembers(M{});
                target = static_cast<M>(ReadEnum(cell, members));
            } else if constexpr (IsInteger<M>) {
                if (cell.find('.') != std::string::npos)
                    target = static_cast<M>(ReadRoundedInteger(cell, std::numeric_limits<M>::min(), std::numeric_limits<M>::max()));
                else
                    target = ConvertElement<M>(cell);
            } else {
                target = ConvertElement<M>(cell);
            }
        } catch (const CsvError& e) {
            throw CsvError("field " + std::string(name) + ": " + e.what());
        }
    }

    template <typename E>
    static E ConvertElement(std::string_view text) {
        if constexpr (std::is_same_v<E, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<E, bool>) {
            return ReadBool(text);
        } else if constexpr (IsInteger<E>) {
            static_assert(sizeof(E) >= 2 && std::is_signed_v<E>, "integer fields are 16, 32 or 64-bit signed");
            return static_cast<E>(ReadInteger(text, std::numeric_limits<E>::min(), std::numeric_limits<E>::max()));
        } else if constexpr (std::is_same_v<E, float>) {
            return ReadFloat(text);
        } else if constexpr (std::is_enum_v<E>) {
            throw CsvError("an enumeration element of an array cannot be read");
        } else if constexpr (IsAssetReference<E>) {
            throw CsvError("an asset reference cannot be made from text");
        } else {
            static_assert(sizeof(E) == 0, "field kind unknown to the CSV reader");
        }
    }
};
