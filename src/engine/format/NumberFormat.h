#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The device's number culture: only the decimal separator matters to the game ('.' by default).
class NumberCulture {
public:
    static char DecimalSeparator() { return separator_; }
    static void SetDecimalSeparator(char c) { separator_ = c; }

private:
    static inline char separator_ = '.';
};

// Plain decimal digits ("{0}" of an integer).
std::string FormatInteger(std::int64_t value);
// General format of a float: at most seven significant digits, no trailing zeros (120.00001 -> "120").
std::string FormatGeneral(float value);
// Fixed point with the given number of decimals ("f1", "f2"); ties as the binary value lies.
std::string FormatFixed(double value, int decimals);

}  // namespace engine
