/*
 * Turns a TrueType file into glyph bitmaps in one memory atlas and text into quads that refer to
 * it. Load keeps the file's bytes, because both font libraries go on reading them. Layout decodes
 * text, gets each glyph from GlyphFor and measures in line heights, while Sized makes hinted
 * bitmaps from the same glyph indices. Both kinds are copied in by Place, each into its own half,
 * and Place raises the version that tells a drawer to upload again. BeginFrame belongs between
 * frames, since it recycles a full sized half.
 */
#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

namespace engine {

// stb_truetype lays text out and draws the scalable field; FreeType, which runs the font's hinting
// program, draws the sized glyphs.
struct Font::Info {
    // Points into the font's data_ without owning it, as the memory face does. data_ must not
    // change after loading; it is declared before info_ and so is destroyed after it.
    stbtt_fontinfo font;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first: closing the library destroys its remaining faces too, so the reverse
    // order would free the face twice.
    ~Info() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Decodes one UTF-8 sequence at `i` and moves past it; malformed input gives U+FFFD.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        // A stray continuation byte or an impossible lead byte. Skipping one byte keeps the
        // caller's loop moving.
        ++i;
        return 0xFFFD;
    }
    // A cut or broken sequence is one replacement mark for the lead byte and the good bytes after it.
    for (int k = 1; k <= extra; ++k) {
        const std::size_t at = i + static_cast<std::size_t>(k);
        if (at >= s.size() || (byte(at) & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed: E2 82 41 gives one mark, then a
            // normal 'A'.
            i = at;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC builds 0x02, 0x82, then 0x20AC.
        cp = (cp << 6) | (byte(at) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "font file not found: " + path;
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->info_ = std::make_unique<Info>();
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (font->data_.empty() || offset < 0 || !stbtt_InitFont(&font->info_->font, font->data_.data(), offset)) {
        if (error) *error = "not a readable TrueType font: " + path;
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font->info_->font, &ascent, &descent, &gap);
    // The scale makes ascent to descent 48 pixels: a font with 2400 units per line gets 0.02, and
    // linePixels_ comes back to 48. The line gap is not part of a line height.
    font->scale_ = stbtt_ScaleForPixelHeight(&font->info_->font, kGlyphPixels);
    font->linePixels_ = static_cast<float>(ascent - descent) * font->scale_;
    font->ascentPixels_ = static_cast<float>(ascent) * font->scale_;
    font->unitsPerLine_ = static_cast<float>(ascent - descent);
    font->atlas_.assign(static_cast<std::size_t>(font->AtlasWidth()) * font->AtlasHeight(), 0);
    // Without FreeType the font still draws, from the scalable glyphs alone.
    Info& info = *font->info_;
    FT_Int spread = kSizedSpread;
    // Each step runs only if the one before it succeeded. The "bsdf" module turns rendered bitmaps
    // into distance fields, so its spread has to match kSizedSpread, from which SizedReach is
    // derived.
    if (FT_Init_FreeType(&info.library) != 0 ||
        FT_New_Memory_Face(info.library, font->data_.data(), static_cast<FT_Long>(font->data_.size()), 0, &info.face) != 0 ||
        FT_Property_Set(info.library, "bsdf", "spread", &spread) != 0) {
        Log::Error("font hinting is not available; small text is drawn from the scalable glyphs: " + path);
        if (info.face) FT_Done_Face(info.face);
        // A null face is the one sign that sizing is unavailable; CanSize and Sized both test it.
        info.face = nullptr;
    }
    return font;
}

Font* Font::Default(bool bold) {
    static std::once_flag once;
    static std::unique_ptr<Font>* fonts = nullptr;
    // Runs once even when several threads ask together. A failed load is kept as null and is not
    // tried again.
    std::call_once(once, [] {
        fonts = new std::unique_ptr<Font>[2];  // kept to the end of the program
        for (int i = 0; i < 2; ++i) {
            std::string error;
            fonts[i] = Load(i == 1 ? kBoldPath : kRegularPath, &error);
            if (!fonts[i]) Log::Error(error);
        }
    });
    return fonts[bold ? 1 : 0].get();
}

// Defined here because Info is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Font::~Font() = default;

// Makes the glyph on first request and caches it. The returned reference survives later
// insertions, since unordered_map does not move its elements on a rehash.
const Font::Glyph& Font::GlyphFor(std::uint32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;
    Glyph g;
    g.index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
    // Index 0 means the font has no such glyph, so '?' stands in, sharing its atlas box and index.
    // Spaces and control characters stay as they are, and excluding '?' itself ends the recursion.
    if (g.index == 0 && codepoint != '?' && codepoint > ' ') {
        const Glyph fallback = GlyphFor('?');
        return glyphs_.emplace(codepoint, fallback).first->second;
    }
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, g.index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_ / linePixels_;

    int w = 0, h = 0, xoff = 0, yoff = 0;
    // An edge value of 128 that changes by 128 / 6 per pixel reaches 0 six pixels outside the
    // outline, which is also the padding around the glyph.
    unsigned char* sdf = stbtt_GetGlyphSDF(&info_->font, scale_, g.index, kSpread, 128,
                                           128.0f / static_cast<float>(kSpread), &w, &h, &xoff, &yoff);
    glm::ivec2 at(0);
    if (sdf && w > 0 && h > 0) {
        if (Place(scalable_, sdf, w, h, w, at)) {
            g.uvMin = glm::vec2(at) / glm::vec2(AtlasWidth(), AtlasHeight());
            g.uvMax = glm::vec2(at + glm::ivec2(w, h)) / glm::vec2(AtlasWidth(), AtlasHeight());
            // stb counts y downward from the baseline, so the signs flip: yoff -36 with h 48 spans
            // -12 to 36 pixels, or -0.25 to 0.75 line heights at 48 pixels a line.
            g.min = glm::vec2(static_cast<float>(xoff), -static_cast<float>(yoff + h)) / linePixels_;
            g.max = glm::vec2(static_cast<float>(xoff + w), -static_cast<float>(yoff)) / linePixels_;
            g.inAtlas = true;
        } else if (!atlasFullLogged_) {
            // The glyph is still cached with its advance, so text keeps its spacing around the
            // gap. The flag limits the message to one per font.
            Log::Error("font atlas is full; further glyphs are not drawn");
            atlasFullLogged_ = true;
        }
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    return glyphs_.emplace(codepoint, g).first->second;
}

bool Font::Place(Shelves& shelves, const unsigned char* pixels, int w, int h, int pitch, glm::ivec2& at) {
    // One pixel between glyphs, so the filtering never reads a neighbour.
    if (shelves.x + w + 1 > kAtlasSize) {
        // Starts a new shelf below the tallest glyph of this one: at x 1000 a glyph 30 wide would
        // need 1031 of the 1024 pixels.
        shelves.x = 0;
        shelves.y += shelves.height + 1;
        shelves.height = 0;
    }
    if (shelves.top + shelves.y + h + 1 > shelves.bottom || w + 1 > kAtlasSize) {
        // Nothing has been copied at this point. For the sized half the flag stops new glyphs
        // until BeginFrame resets the shelves.
        shelves.full = true;
        return false;
    }
    at = glm::ivec2(shelves.x, shelves.top + shelves.y);
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(y) * pitch, w,
                    atlas_.begin() + static_cast<std::ptrdiff_t>(at.y + y) * AtlasWidth() + at.x);
    shelves.x += w + 1;
    shelves.height = std::max(shelves.height, h);
    // Rises with every glyph copied, so one upload can cover several of them.
    ++atlasVersion_;
    return true;
}

const Font::SizedGlyph* Font::Sized(std::uint32_t codepoint, int linePixels) {
    if (!info_->face || linePixels < 1 || linePixels >= kSizedBelow) return nullptr;
    // The line height is below kSizedBelow (32) and fits the low eight bits: 'A' (65) at 16 pixels
    // gives 65 * 256 + 16 = 16656.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 8) | static_cast<std::uint64_t>(linePixels);
    auto found = sized_.find(key);
    if (found != sized_.end()) return &found->second;
    // Cached glyphs were returned above, so a full half or a spent allowance holds back new ones
    // alone.
    if (sizedShelves_.full || sizedThisFrame_ >= kSizedPerFrame) return nullptr;
    ++sizedThisFrame_;
    // Going through GlyphFor gives a missing character the index of '?' here as well.
    const SizedGlyph g = RasteriseSized(GlyphFor(codepoint).index, linePixels);
    if (sizedShelves_.full) return nullptr;  // asked again after the next trim
    // Blank glyphs are cached too, with drawn false, so they are not rasterised again. The pointer
    // holds until BeginFrame clears the map.
    return &sized_.emplace(key, g).first->second;
}

Font::SizedGlyph Font::RasteriseSized(int glyphIndex, int linePixels) {
    SizedGlyph g;
    FT_Face face = info_->face;
    if (rasterPixels_ != linePixels) {
        // The em size that gives this line height (ascent to descent).
        const float em = static_cast<float>(linePixels) * static_cast<float>(face->units_per_EM) / unitsPerLine_;
        // At 72 dpi a point is a pixel, and sizes are in 1/64 pixel: line height 16, 2048 units
        // per em and 2384 per line give an em of 13.745, passed as 880.
        if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(em * 64.0f)), 72, 72) != 0) return g;
        rasterPixels_ = linePixels;
    }
    // Hinted coverage first, then its distance field: the field's edge follows the pixel grid.
    if (FT_Load_Glyph(face, static_cast<FT_UInt>(glyphIndex), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || face->glyph->bitmap.width == 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
        return g;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    glm::ivec2 at(0);
    // The pitch may exceed the width through row padding, so Place gets both. When Place fails it
    // has marked the shelves full, which Sized checks before caching.
    if (w <= 0 || h <= 0 || bitmap.pitch < w || !Place(sizedShelves_, bitmap.buffer, w, h, bitmap.pitch, at)) return g;
    const glm::vec2 atlasSize(AtlasWidth(), AtlasHeight());
    g.uvMin = glm::vec2(at) / atlasSize;
    g.uvMax = glm::vec2(at + glm::ivec2(w, h)) / atlasSize;
    // bitmap_top is the height of the top row above the baseline, so the bottom edge is that minus
    // h.
    const auto left = static_cast<float>(face->glyph->bitmap_left), top = static_cast<float>(face->glyph->bitmap_top);
    g.min = glm::vec2(left, top - static_cast<float>(h));
    g.max = glm::vec2(left + static_cast<float>(w), top);
    g.drawn = true;
    return g;
}

bool Font::CanSize() const { return info_->face != nullptr; }

void Font::BeginFrame() {
    sizedThisFrame_ = 0;
    // Until the half fills, sized glyphs carry over from frame to frame.
    if (!sizedShelves_.full) return;
    sized_.clear();
    sizedShelves_ = Shelves{kAtlasSize, 2 * kAtlasSize};
    // Old texture coordinates now point at space that new glyphs will overwrite; the new
    // generation tells holders of such quads to rebuild them.
    ++sizedGeneration_;
}

std::vector<Font::Quad> Font::Layout(std::string_view utf8, glm::vec2* size) {
    struct Line {
        std::size_t firstQuad;
        float width;
    };
    std::vector<Quad> quads;
    std::vector<Line> lines{{0, 0.0f}};
    float pen = 0.0f;
    int previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = NextCodepoint(utf8, i);
        if (cp == '\n') {
            // Closes the line at its final pen position. The next one starts at the current quad
            // count, so an empty line owns an empty range.
            lines.back().width = pen;
            lines.push_back({quads.size(), 0.0f});
            pen = 0.0f;
            previous = 0;
            continue;
        }
        if (cp == '\r') continue;
        const Glyph& g = GlyphFor(cp);
        // Kerning depends on the pair of glyphs; `previous` is 0 at the start of a line, so no
        // pair spans a line break.
        if (previous != 0 && g.index != 0)
            pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, previous, g.index)) * scale_ / linePixels_;
        // A glyph outside the atlas, such as a space, adds no quad but still moves the pen.
        if (g.inAtlas)
            quads.push_back({g.min + glm::vec2(pen, 0.0f), g.max + glm::vec2(pen, 0.0f), g.uvMin, g.uvMax,
                             glm::vec2(pen, 0.0f), cp});
        pen += g.advance;
        previous = g.index;
    }
    lines.back().width = pen;

    // Centre each line; baselines one line height apart, the block centred vertically.
    const float lineCount = static_cast<float>(lines.size());
    // Two lines with an ascent of 0.8 put the baselines at 0.2 and -0.8, so the block spans 1 to
    // -1.
    const float baseline0 = lineCount * 0.5f - ascentPixels_ / linePixels_;
    float widest = 0.0f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstQuad : quads.size();
        const glm::vec2 shift(-lines[l].width * 0.5f, baseline0 - static_cast<float>(l));
        for (std::size_t q = lines[l].firstQuad; q < end; ++q) {
            quads[q].min += shift;
            quads[q].max += shift;
            quads[q].pen += shift;
        }
        widest = std::max(widest, lines[l].width);
    }
    if (size) *size = glm::vec2(widest, lineCount);
    return quads;
}

}  // namespace engine
