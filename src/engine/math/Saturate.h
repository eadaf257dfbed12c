#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

// Float to integer: truncate toward zero; at or beyond the range gives the limit of that sign; NaN gives 0.
template <typename Int, typename Float>
constexpr Int SaturateCast(Float value) {
    static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Float>);
    if (std::isnan(value)) return 0;
    // The limits as floats: max+1 is a power of two and exact in any float type.
    constexpr long double maxPlusOne = static_cast<long double>(std::numeric_limits<Int>::max()) + 1.0L;
    constexpr long double minValue = static_cast<long double>(std::numeric_limits<Int>::min());
    const long double v = static_cast<long double>(value);
    if (v >= maxPlusOne) return std::numeric_limits<Int>::max();
    if (v <= minValue) return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);  // truncates toward zero, in range
}

template <typename Int>
constexpr Int SaturatingAdd(Int a, Int b) {
    Int r{};
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    return r;
}

template <typename Int>
constexpr Int SaturatingMul(Int a, Int b) {
    Int r{};
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
    return r;
}

// Narrowing integer conversion that saturates (e.g. a 64-bit JSON number into a 32-bit field).
template <typename To, typename From>
constexpr To SaturateInt(From v) {
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    if (std::cmp_less(v, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(v, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

}  // namespace engine
