/*
 * Turns the text of a sheet into rows of cells, a map from header names to columns, and typed
 * values. ParseCSV splits without judging: rows may differ in length, and cells stay text until
 * one of the Read functions takes them. Those trim white space around the value, demand that the
 * rest be used up entirely, and throw CsvError with the offending text quoted. No function keeps
 * state between calls.
 */
#include "masterdata/CSVSerializer.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The white space that number and boolean texts may carry around them.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

}  // namespace

// Walks the text once, gathering the current cell in buffer. Inside quotes, separators and line
// breaks are plain content; a doubled quote or a backslash before a quote gives one quote, and a
// backslash before n gives a line break. Lines with nothing in them give no row.
CSVSerializer::Rows CSVSerializer::ParseCSV(std::string_view text, char separator) {
    Rows rows;
    Row current;
    std::string buffer;
    bool inQuotes = false;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        const bool hasNext = i + 1 < n;
        const char next = hasNext ? text[i + 1] : '\0';
        if (inQuotes) {
            if ((c == '\\' || c == '"') && hasNext && next == '"') {
                buffer += '"';
                ++i;
            } else if (c == '\\' && hasNext && next == 'n') {
                buffer += '\n';
                ++i;
            } else if (c == '"') {
                current.push_back(std::move(buffer));
                buffer.clear();
                inQuotes = false;
                // The cell is already stored, so its separator is skipped; otherwise it would add
                // an empty cell. "a",b thus gives two cells.
                if (hasNext && next == separator) ++i;
            } else {
                buffer += c;
            }
        } else if (c == '\r' || c == '\n') {
            // An unquoted empty cell at the end of a line is not stored: a,b, gives two cells,
            // while a,,b gives three. In a CR LF pair the second character finds nothing to store.
            if (!buffer.empty()) {
                current.push_back(std::move(buffer));
                buffer.clear();
            }
            if (!current.empty()) {
                rows.push_back(std::move(current));
                current.clear();
            }
        } else if (c == separator) {
            current.push_back(std::move(buffer));
            buffer.clear();
        } else if (c == '"') {
            inQuotes = true;
        } else {
            buffer += c;
        }
    }
    if (!buffer.empty()) current.push_back(std::move(buffer));
    if (!current.empty()) rows.push_back(std::move(current));
    return rows;
}

// Keeps only ASCII letters, lowered, and digits, so "Upgrade Name" and "upgrade_name" both give
// "upgradename".
std::string CSVSerializer::NormaliseKey(std::string_view header) {
    std::string key;
    key.reserve(header.size());
    for (const char c : header) {
        if ((c >= 'a' && c <= 'z') || IsDigit(c)) key += c;
        else if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

CSVSerializer::HeaderMap CSVSerializer::BuildHeaderMap(const Row& header) {
    HeaderMap map;
    for (std::size_t col = 0; col < header.size(); ++col) {
        const int column = static_cast<int>(col);
        if (!map.emplace(header[col], column).second)
            throw CsvError("header " + Quoted(header[col]) + " is repeated");
        // This emplace does nothing when the key is taken, so the first column with a given
        // normalised key keeps it. A later header equal to such a key is refused above as
        // repeated.
        map.emplace(NormaliseKey(header[col]), column);
    }
    return map;
}

std::int64_t CSVSerializer::ReadInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    std::string_view s = TrimWhite(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) throw CsvError("not an integer: " + Quoted(text));
    // Checking the digits first makes a long text with a stray letter fail as no integer rather
    // than as out of range.
    for (const char c : s)
        if (!IsDigit(c)) throw CsvError("not an integer: " + Quoted(text));
    // Accumulate toward the sign so that the minimum itself is reachable.
    std::int64_t value = 0;
    for (const char c : s) {
        const int digit = c - '0';
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, negative ? -digit : digit, &value))
            throw CsvError("integer out of range: " + Quoted(text));
    }
    if (value < min || value > max) throw CsvError("integer out of range: " + Quoted(text));
    return value;
}

// Sign and grouping commas are taken out by hand because std::from_chars accepts neither a plus
// sign nor commas. "-1,234.5" is converted as 1234.5 and negated at the end.
float CSVSerializer::ReadFloat(std::string_view text) {
    const std::string_view s = TrimWhite(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string plain;  // digits, point and exponent without sign or grouping
    std::string intDigits;
    std::string fracDigits;
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && !intDigits.empty()))) {
        if (s[i] != ',') intDigits += s[i];
        ++i;
    }
    plain = intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) fracDigits += s[i++];
        plain += '.';
        plain += fracDigits;
    }
    if (intDigits.empty() && fracDigits.empty()) throw CsvError("not a number: " + Quoted(text));
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        if (i >= s.size() || !IsDigit(s[i])) throw CsvError("not a number: " + Quoted(text));
        while (i < s.size() && IsDigit(s[i])) {
            // Once the exponent reaches 100000, further digits are consumed but not added, which
            // keeps it below 1000000 and far from overflow.
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
        plain += 'e';
        plain += std::to_string(exponent);
    }
    if (i != s.size()) throw CsvError("not a number: " + Quoted(text));

    float value = 0.0f;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Tell an underflow (read as zero) from an overflow: the decimal position of the first non-zero digit.
        std::int64_t magnitude = 0;
        // 1e50 has its first digit at position 1, and 1 + 50 is above 0, so it is an overflow;
        // 0.001e-50 has -2, and -2 - 50 is below 0, so it reads as zero.
        bool nonZero = false;
        for (std::size_t k = 0; k < intDigits.size() && !nonZero; ++k)
            if (intDigits[k] != '0') {
                nonZero = true;
                magnitude = static_cast<std::int64_t>(intDigits.size() - k);
            }
        for (std::size_t k = 0; k < fracDigits.size() && !nonZero; ++k)
            if (fracDigits[k] != '0') {
                nonZero = true;
                magnitude = -static_cast<std::int64_t>(k);
            }
        if (nonZero && magnitude + exponent > 0) throw CsvError("number out of range: " + Quoted(text));
        value = 0.0f;
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        throw CsvError("not a number: " + Quoted(text));
    }
    if (!std::isfinite(value)) throw CsvError("number out of range: " + Quoted(text));
    return negative ? -value : value;
}

bool CSVSerializer::ReadBool(std::string_view text) {
    const std::string_view s = TrimWhite(text);
    // The word must be given in lower case, as only the text is lowered.
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t k = 0; k < s.size(); ++k) {
            char c = s[k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[k]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    throw CsvError("not a boolean: " + Quoted(text));
}

std::int64_t CSVSerializer::ReadRoundedInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    const float v = ReadFloat(text);
    float r = std::floor(v);
    const float fraction = v - r;  // exact: both lie within one unit of each other
    // Halves go to the even neighbour: 2.5 floors to 2 and stays, 3.5 floors to 3 and goes to 4,
    // and -2.5 floors to -3 and goes to -2.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(r, 2.0f) != 0.0f)) r += 1.0f;
    const long double wide = r;
    if (wide < static_cast<long double>(min) || wide > static_cast<long double>(max))
        throw CsvError("integer out of range: " + Quoted(text));
    return static_cast<std::int64_t>(wide);
}

int CSVSerializer::ReadEnum(std::string_view text, std::span<const std::pair<std::string_view, int>> members) {
    const std::string_view s = TrimWhite(text);
    // A number is taken as it is, without a look at members; names must match in case.
    if (!s.empty() && (IsDigit(s.front()) || s.front() == '+' || s.front() == '-'))
        return static_cast<int>(ReadInteger(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    for (const auto& [name, value] : members)
        if (name == s) return value;
    throw CsvError("not a member name: " + Quoted(text));
}
