#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A TrueType font rendered as signed-distance glyphs into one single-channel atlas, so text stays
// crisp at any size and can carry an outline. Glyphs are added to the atlas the first time they are
// laid out. Not tied to OpenGL: whoever draws uploads Atlas() when AtlasVersion() changes.
class Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // One quad of laid-out text. Positions are in line heights, y up, the whole text centred on 0.
    struct Quad {
        glm::vec2 min, max;
        glm::vec2 uvMin, uvMax;  // uv y grows downward in the atlas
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

    int AtlasSize() const { return kAtlasSize; }
    const std::vector<std::uint8_t>& Atlas() const { return atlas_; }
    std::uint64_t AtlasVersion() const { return atlasVersion_; }
    // How far the distance field reaches beyond a glyph's edge, in atlas pixels (the shader's 0..0.5).
    static constexpr int kSpread = 6;

private:
    struct Glyph {
        bool inAtlas = false;
        glm::vec2 min{0.0f}, max{0.0f};  // relative to the pen on the baseline, line heights
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        float advance = 0.0f;
        int index = 0;
    };
    Font() = default;
    const Glyph& GlyphFor(std::uint32_t codepoint);

    static constexpr int kAtlasSize = 1024;
    static constexpr float kGlyphPixels = 48.0f;

    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    float scale_ = 1.0f;       // font units to atlas pixels
    float linePixels_ = 1.0f;  // one line height in atlas pixels
    float ascentPixels_ = 0.0f;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_;
    std::uint64_t atlasVersion_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool atlasFullLogged_ = false;
};

}  // namespace engine
