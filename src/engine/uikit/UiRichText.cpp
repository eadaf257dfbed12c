/*
 * Splits marked-up text into runs of one scale each. Parse walks the string once, keeping the open
 * scales on a stack and gathering characters until a tag changes the scale; Plain joins the runs
 * of Parse, so both agree on what counts as a tag.
 */
#include "engine/uikit/UiRichText.h"

#include <charconv>

namespace engine {
namespace {

// "<size=N%>" at `i`: the tag's length and the scale; 0 when it is not one.
std::size_t SizeTag(std::string_view s, std::size_t i, float& scale) {
    constexpr std::string_view open = "<size=";
    if (s.compare(i, open.size(), open) != 0) return 0;
    const std::size_t start = i + open.size();
    const std::size_t close = s.find('>', start);
    if (close == std::string_view::npos || close == start || s[close - 1] != '%') return 0;
    float percent = 0.0f;
    const char* first = s.data() + start;
    const char* last = s.data() + close - 1;
    auto [ptr, ec] = std::from_chars(first, last, percent);
    // The number must fill the space up to the percent sign, and the negated test also turns NaN
    // down. "<size=50%>" gives scale 0.5 and length 10.
    if (ec != std::errc() || ptr != last || !(percent >= 0.0f)) return 0;
    scale = percent / 100.0f;
    return close + 1 - i;
}

}  // namespace

std::vector<UiRichText::Run> UiRichText::Parse(std::string_view s) {
    constexpr std::string_view closeTag = "</size>";
    std::vector<Run> runs;
    // The base scale stays at the bottom, so back() is valid throughout. An inner tag replaces the
    // outer scale instead of multiplying it.
    std::vector<float> stack{1.0f};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().scale == stack.back())
            runs.back().text += current;
        else
            runs.push_back(Run{current, stack.back()});
        current.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            float scale = 1.0f;
            if (std::size_t n = SizeTag(s, i, scale)) {
                // Flush before the stack changes, because it stamps the gathered text with the
                // scale on top.
                flush();
                stack.push_back(scale);
                i += n;
                continue;
            }
            if (s.compare(i, closeTag.size(), closeTag) == 0 && stack.size() > 1) {
                flush();
                stack.pop_back();
                i += closeTag.size();
                continue;
            }
        }
        current += s[i++];
    }
    flush();
    return runs;
}

std::string UiRichText::Plain(std::string_view text) {
    std::string out;
    for (const Run& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace engine
