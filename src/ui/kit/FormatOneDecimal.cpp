#include "ui/kit/FormatOneDecimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/format/NumberFormat.h"

std::string FormatOneDecimal(float value) {
    if (!std::isfinite(value)) return engine::FormatGeneral(value);
    // 7 significant digits: d.dddddde±X
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    const char digits[7] = {p[0], p[2], p[3], p[4], p[5], p[6], p[7]};
    const int exponent = std::atoi(p + 9);

    // value = 0.d1...d7 x 10^(exponent + 1). Keep the digits down to the first decimal: their
    // count is exponent + 2 (at most 40 for a float), as the value times ten.
    const int keep = exponent + 2;
    char tenfold[48] = {};
    int n = 0;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && digits[0] >= '5';
        tenfold[n++] = '0';
    } else {
        for (int i = 0; i < keep; ++i) tenfold[n++] = i < 7 ? digits[i] : '0';
        roundUp = keep < 7 && digits[keep] >= '5';
    }
    if (roundUp) {
        int i = n - 1;
        while (i >= 0 && tenfold[i] == '9') tenfold[i--] = '0';
        if (i >= 0) {
            ++tenfold[i];
        } else {
            for (int k = n; k > 0; --k) tenfold[k] = tenfold[k - 1];
            tenfold[0] = '1';
            ++n;
        }
    }
    // At least one digit before the separator; no leading zeros beyond it.
    int start = 0;
    while (n - start > 2 && tenfold[start] == '0') ++start;

    std::string out = negative ? "-" : "";
    if (n - start < 2) out += '0';
    out.append(tenfold + start, static_cast<std::size_t>(n - start - 1));
    out += engine::NumberCulture::DecimalSeparator();
    out += tenfold[n - 1];
    return out;
}
