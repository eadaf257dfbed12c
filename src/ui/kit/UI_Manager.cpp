/*
 * Turns coin amounts into short texts with a unit, and switches the opening cover on at creation.
 * Both converters pick the divisor by comparing the amount as a float with powers of a thousand,
 * then round through FormatOneDecimal. Get_CoinToUnit also reads that text back as a number.
 */
#include "ui/kit/UI_Manager.h"

#include <charconv>

#include "engine/format/NumberFormat.h"
#include "ui/kit/FormatOneDecimal.h"
#include "ui/kit/UI_OpenScreen.h"

namespace {

// Reads back a number text written with the culture's separator.
float ParseNumber(std::string text) {
    const char sep = engine::NumberCulture::DecimalSeparator();
    for (char& c : text)
        if (c == sep) c = '.';
    // from_chars accepts only a point as the separator, whatever the locale, hence the replacement
    // above. Text it can't read leaves 0.
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

bool UI_Manager::PreCreate() {
    const bool registered = engine::Manager<UI_Manager>::PreCreate();
    if (UI_OpenScreen* cover = mUI_OpenScreen.get()) cover->ScreenON();
    return registered;
}

std::pair<std::string, std::string> UI_Manager::Get_CoinToString(std::int64_t _coin) {
    const float c = static_cast<float>(_coin);
    // Negative amounts of any size also pass this test and come back whole, without a unit.
    if (c / 1e3f < 1.0f) return {engine::FormatInteger(_coin), ""};
    float divisor;
    const char* unit;
    if (c / 1e6f < 1.0f) {
        divisor = 1e3f;
        unit = "K";
    } else if (c / 1e9f < 1.0f) {
        divisor = 1e6f;
        unit = "M";
    } else if (c / 1e12f < 1.0f) {
        divisor = 1e9f;
        unit = "B";
    } else if (c / 1e15f < 1.0f) {
        divisor = 1e12f;
        unit = "T";
    } else if (c / 1e18f < 1.0f) {
        divisor = 1e15f;
        unit = "Q";
    } else {
        // The largest 64-bit amount, about 9.22e18, ends here as 9.2.
        divisor = 1e18f;
        unit = "Qa";
    }
    // 1234567 gives 1.2 and M. The unit is chosen before rounding, so 999999 gives 1000.0 and K.
    return {FormatOneDecimal(c / divisor), unit};
}

std::tuple<float, std::string, std::int32_t> UI_Manager::Get_CoinToUnit(std::int64_t _coin) {
    const float c = static_cast<float>(_coin);
    if (c / 1e3f < 1.0f) {
        const std::string text = engine::FormatInteger(_coin) + engine::NumberCulture::DecimalSeparator() + "0";
        return {ParseNumber(text), "", 0};
    }
    float divisor;
    const char* unit;
    std::int32_t power;
    if (c / 1e6f < 1.0f) {
        divisor = 1e3f;
        unit = "K";
        power = 3;
    } else if (c / 1e9f < 1.0f) {
        divisor = 1e6f;
        unit = "M";
        power = 6;
    } else if (c / 1e12f < 1.0f) {
        divisor = 1e9f;
        unit = "B";
        power = 9;
    } else if (c / 1e15f < 1.0f) {
        divisor = 1e12f;
        unit = "T";
        power = 12;
    } else {
        // The last step here, so larger amounts only grow the number: 2e18 gives 2000 with power
        // 15.
        divisor = 1e15f;
        unit = "q";
        power = 15;
    }
    // Parsing the rounded text makes the number match what is displayed: 1234567 returns 1.2, M
    // and 6, not 1.234567.
    return {ParseNumber(FormatOneDecimal(c / divisor)), unit, power};
}
