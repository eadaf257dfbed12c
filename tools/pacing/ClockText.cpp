#include "pacing/ClockText.h"

#include <cmath>
#include <cstdio>

std::string ClockText(double seconds) {
    // Whole seconds up to about 31 million years: they fit a long long and print in the buffer.
    constexpr double kLongest = 1e15;
    const double whole = std::trunc(std::fabs(seconds));
    if (!(whole <= kLongest)) return "--m--s";  // also NaN
    const long long s = static_cast<long long>(whole);
    const char* sign = seconds < 0.0 && s > 0 ? "-" : "";
    char buf[48];
    if (s >= 3600)
        std::snprintf(buf, sizeof buf, "%s%lldh%02lldm%02llds", sign, s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%s%lldm%02llds", sign, s / 60, s % 60);
    return buf;
}
