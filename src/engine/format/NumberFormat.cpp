/*
 * Turns numbers into display text through printf conversions, then swaps the '.' for the culture's
 * decimal separator as the last step. Integers have no separator and skip that step.
 */
#include "engine/format/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string WithSeparator(std::string text) {
    const char sep = NumberCulture::DecimalSeparator();
    if (sep != '.')
        for (char& c : text)
            if (c == '.') c = sep;
    return text;
}

}  // namespace

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }

std::string FormatGeneral(float value) {
    // NaN and the infinities are spelled here because "%G" would write NAN and INF.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    std::string s(buf);
    // "%G" keeps trailing zeros out already; exponent form "1E+07" like the general format.
    const auto e = s.find('E');
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        std::string exponent = s.substr(e + 1);
        const char sign = exponent[0];
        // Rebuilds the exponent with its sign and at least two digits: 12345678 prints as
        // "1.234568E+07", split into "1.234568", '+' and 7.
        int digits = std::atoi(exponent.c_str() + 1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", sign, digits);
        s = mantissa + eb;
    }
    if (s == "-0") s = "-0";
    return WithSeparator(s);
}

std::string FormatFixed(double value, int decimals) {
    // The largest double has 309 integer digits, so with sign and point there is room for 200
    // decimals.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return WithSeparator(buf);
}

}  // namespace engine
