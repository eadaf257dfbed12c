/*
 * Reads the ascent share of the regular and bold font files. The first call to Ascent loads both
 * under call_once, and later calls just index the stored pair. A file that can't be read or parsed
 * yields the fallback.
 */
#include "engine/uikit/UiFontMetrics.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "engine/render/Font.h"

namespace engine {
namespace {

float ReadAscent(const char* path) {
    constexpr float kFallback = 0.8f;  // a typical sans face
    std::ifstream in(path, std::ios::binary);
    if (!in) return kFallback;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty()) return kFallback;
    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) return kFallback;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    if (ascent - descent <= 0) return kFallback;
    // stb_truetype gives descent as a negative number, so the subtraction adds: 1900 and -500 make
    // 1900 / 2400, about 0.79.
    return static_cast<float>(ascent) / static_cast<float>(ascent - descent);
}

}  // namespace

float UiFontMetrics::Ascent(bool bold) {
    static std::once_flag once;
    static float ascent[2] = {0.8f, 0.8f};
    std::call_once(once, [] {
        ascent[0] = ReadAscent(Font::kRegularPath);
        ascent[1] = ReadAscent(Font::kBoldPath);
    });
    return ascent[bold ? 1 : 0];
}

}  // namespace engine
