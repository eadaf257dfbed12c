#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A TrueType font rendered as signed-distance glyphs into one single-channel atlas, so text can carry
// an outline. The atlas has two parts: the upper one holds every glyph once, from a large field that
// scales to any size (world texts, large screen texts); the lower one holds glyphs rasterised for one
// small on-screen line height, hinted to the pixel grid, so that fine shapes (the dot of an i, the
// bowl of a g) survive at small sizes. Glyphs are added the first time they are asked for. Not tied
// to OpenGL: whoever draws uploads Atlas() when AtlasVersion() changes.
class Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // One quad of laid-out text. Positions are in line heights, y up, the whole text centred on 0.
    struct Quad {
        glm::vec2 min, max;
        glm::vec2 uvMin, uvMax;  // uv y grows downward in the atlas
        glm::vec2 pen;           // the glyph's origin on the baseline
        std::uint32_t codepoint;
    };
    // A glyph rasterised for one line height in pixels, to be drawn 1:1 with the pen's baseline on a
    // pixel boundary. Box in pixels from the pen, y up.
    struct SizedGlyph {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        bool drawn = false;  // false: no ink (a blank glyph)
    };

    // Reads a .ttf file; null (and the reason in `error`) when it cannot.
    static std::unique_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    // The shared regular or bold font (loaded once; null when the font file is missing).
    static Font* Default(bool bold);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Lays out UTF-8 text: lines split at '\n', each centred. `size` receives the text's width and
    // height in line heights.
    std::vector<Quad> Layout(std::string_view utf8, glm::vec2* size = nullptr);

    // The glyph of `codepoint` for a line height of `linePixels` (from 1 to kSizedBelow - 1); null
    // when this font cannot rasterise at a size, or, until the next BeginFrame, when the sized part
    // of the atlas is full or this frame has rasterised kSizedPerFrame glyphs (draw the scalable
    // glyph then, and ask again next frame).
    const SizedGlyph* Sized(std::uint32_t codepoint, int linePixels);
    bool CanSize() const;
    // Starts a frame of sized glyphs: renews the frame's allowance and empties the sized part once it
    // has filled. Call between frames, never while a frame's quads still point into the part.
    // SizedGeneration() changes when it is emptied.
    void BeginFrame();
    std::uint64_t SizedGeneration() const { return sizedGeneration_; }

    int AtlasWidth() const { return kAtlasSize; }
    int AtlasHeight() const { return kAtlasSize * 2; }
    const std::vector<std::uint8_t>& Atlas() const { return atlas_; }
    std::uint64_t AtlasVersion() const { return atlasVersion_; }
    // How far the distance field reaches beyond a glyph's edge, in atlas pixels (the shader's 0..0.5).
    static constexpr int kSpread = 6;
    // The same for sized glyphs, in screen pixels.
    static constexpr int kSizedSpread = 4;
    // Line heights in pixels from which the scalable glyphs are drawn.
    static constexpr int kSizedBelow = 32;
    // Sized glyphs rasterised in one frame at most (a popup scaling in passes many sizes).
    static constexpr int kSizedPerFrame = 48;
    // The reach of the field in line heights: of the scalable glyphs, and of glyphs sized for `linePixels`.
    static constexpr float kReach = static_cast<float>(kSpread) / 48.0f;
    static float SizedReach(int linePixels) { return static_cast<float>(kSizedSpread) / static_cast<float>(linePixels); }

private:
    struct Glyph {
        bool inAtlas = false;
        glm::vec2 min{0.0f}, max{0.0f};  // relative to the pen on the baseline, line heights
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        float advance = 0.0f;
        int index = 0;
    };
    // Rows of the atlas filled shelf by shelf from `top` to `bottom`.
    struct Shelves {
        int top, bottom;
        int x = 0, y = 0, height = 0;
        bool full = false;
    };
    Font() = default;
    const Glyph& GlyphFor(std::uint32_t codepoint);
    // Copies a w x h bitmap into the shelves; the top-left atlas pixel, or false when it does not fit.
    bool Place(Shelves& shelves, const unsigned char* pixels, int w, int h, int pitch, glm::ivec2& at);
    SizedGlyph RasteriseSized(int glyphIndex, int linePixels);

    static constexpr int kAtlasSize = 1024;
    static constexpr float kGlyphPixels = 48.0f;
    static_assert(kReach == kSpread / kGlyphPixels);

    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    float scale_ = 1.0f;       // font units to atlas pixels
    float linePixels_ = 1.0f;  // one line height in atlas pixels
    float ascentPixels_ = 0.0f;
    float unitsPerLine_ = 1.0f;  // font units in one line height
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, SizedGlyph> sized_;  // by codepoint and line pixels
    std::vector<std::uint8_t> atlas_;
    std::uint64_t atlasVersion_ = 0;
    std::uint64_t sizedGeneration_ = 0;
    Shelves scalable_{0, kAtlasSize};
    Shelves sizedShelves_{kAtlasSize, 2 * kAtlasSize};
    int rasterPixels_ = 0;  // the line height the hinting face is set to
    int sizedThisFrame_ = 0;
    bool atlasFullLogged_ = false;
};

}  // namespace engine
