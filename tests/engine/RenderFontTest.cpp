/*
 * Checks the two ways Font supplies glyphs. Layout returns quads centred on the origin and
 * measured in line heights, while Sized returns one glyph rasterised for a given pixel height,
 * within an allowance that BeginFrame renews. Both put their glyphs in one atlas, and the tests
 * watch AtlasVersion and SizedGeneration to tell reuse from new work.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RenderFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = Font::Default(true);
        ASSERT_NE(font_, nullptr) << "DejaVu fonts are installed by install-deps (fonts-dejavu-core)";
    }
    Font* font_ = nullptr;
};

glm::vec2 Centre(const std::vector<Font::Quad>& quads) {
    // The bounds start inverted so that the first quad sets both. With no quads they cancel out to
    // (0, 0), so callers check the count first.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& q : quads) {
        lo = glm::min(lo, q.min);
        hi = glm::max(hi, q.max);
    }
    return (lo + hi) * 0.5f;
}

TEST_F(RenderFontTest, TextIsCentredAndSizedInLineHeights) {
    glm::vec2 size;
    const auto quads = font_->Layout("x2", &size);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(size.y, 1.0f, 1e-6f);
    EXPECT_GT(size.x, 0.5f);
    EXPECT_LT(size.x, 2.0f);
    EXPECT_NEAR(Centre(quads).x, 0.0f, 0.1f);
    EXPECT_LT(quads[0].max.x, quads[1].max.x) << "reads left to right";
    for (const auto& q : quads) {
        EXPECT_LT(q.uvMin.x, q.uvMax.x);
        EXPECT_LT(q.uvMin.y, q.uvMax.y);
    }
}

TEST_F(RenderFontTest, LinesStackDownwardsEachCentred) {
    glm::vec2 size;
    const auto quads = font_->Layout("WWW\ni", &size);
    // The line break yields no quad: three for the W's and one for the i, which is quads[3].
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_NEAR(size.y, 2.0f, 1e-6f);
    EXPECT_GT(quads[0].min.y, quads[3].max.y - 0.5f);
    EXPECT_LT(quads[3].max.y, quads[0].max.y) << "second line below the first";
    EXPECT_NEAR((quads[3].min.x + quads[3].max.x) * 0.5f, 0.0f, 0.1f);
}

TEST_F(RenderFontTest, OddInputNeitherCrashesNorDrawsNothingForKnownGlyphs) {
    const struct {
        const char* name;
        std::string text;
        // Quads count drawn characters, not bytes: the accented text has five bytes and three
        // quads, and the two bytes of the cut sequence share one mark. "\x80" and "b" are separate
        // literals because b is a hex digit and would join the escape.
        std::size_t quads;
    } cases[] = {
        {"empty", "", 0},
        {"spaces only", "   ", 0},
        {"cut multibyte", std::string("a\xE2\x82", 3), 2},      // 'a' and a replacement mark
        {"stray continuation", std::string("\x80" "b", 2), 2},  // replacement mark and 'b'
        {"accented", "\xC3\xA9t\xC3\xA9", 3},
        {"unknown glyph falls back", "\xF0\x9F\x98\x80", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(font_->Layout(c.text).size(), c.quads);
    }
}

TEST_F(RenderFontTest, GlyphsAreAddedToTheAtlasOnce) {
    font_->Layout("Gate");
    // Versions are compared before and after a call, not with a fixed number, so glyphs already in
    // the atlas do not matter.
    const auto version = font_->AtlasVersion();
    font_->Layout("Gate Gate");
    EXPECT_EQ(font_->AtlasVersion(), version);
    EXPECT_EQ(font_->Atlas().size(), static_cast<std::size_t>(font_->AtlasWidth() * font_->AtlasHeight()));
}

TEST_F(RenderFontTest, SizedGlyphsStandOnWholePixelsInTheirOwnPartOfTheAtlas) {
    const Font::SizedGlyph* i12 = font_->Sized('i', 12);
    ASSERT_NE(i12, nullptr);
    EXPECT_TRUE(i12->drawn);
    EXPECT_EQ(i12->min, glm::round(i12->min));
    EXPECT_EQ(i12->max, glm::round(i12->max));
    EXPECT_GE(i12->uvMin.y, 0.5f) << "below the scalable glyphs";
    // Taller at a larger size; the same glyph again is the one made before.
    const Font::SizedGlyph* i24 = font_->Sized('i', 24);
    ASSERT_NE(i24, nullptr);
    EXPECT_GT(i24->max.y - i24->min.y, i12->max.y - i12->min.y);
    const auto version = font_->AtlasVersion();
    // Compares addresses: adding the 24 pixel glyph must not have moved or replaced the 12 pixel
    // one.
    EXPECT_EQ(font_->Sized('i', 12), i12);
    EXPECT_EQ(font_->AtlasVersion(), version);
    EXPECT_FALSE(font_->Sized(' ', 12) && font_->Sized(' ', 12)->drawn) << "a space has no ink";
    EXPECT_EQ(font_->Sized('i', 0), nullptr);
    EXPECT_EQ(font_->Sized('i', Font::kSizedBelow), nullptr) << "large text is drawn from the scalable glyphs";
}

TEST(RenderFontSizedTest, EachFrameRasterisesAFewAndAFullPartIsEmptiedBetweenFrames) {
    auto font = Font::Load(Font::kRegularPath);
    ASSERT_NE(font, nullptr);
    // Each n gives a new pair of character and height, so each uses up one of the allowance: n =
    // 27 asks for 'B' at 11.
    for (int n = 0; n < Font::kSizedPerFrame; ++n) ASSERT_NE(font->Sized('A' + n % 26, 10 + n / 26), nullptr) << n;
    EXPECT_EQ(font->Sized('z', 20), nullptr) << "past the frame's allowance";
    EXPECT_NE(font->Sized('A', 10), nullptr) << "made before";
    font->BeginFrame();
    EXPECT_NE(font->Sized('z', 20), nullptr);
    EXPECT_EQ(font->SizedGeneration(), 0u) << "nothing emptied";

    // Every glyph of Latin-1 at every sized line height, frame by frame, fills the part; it is emptied
    // at the start of the next frame, not while the frame's glyphs are in use.
    bool emptied = false;
    for (int pixels = Font::kSizedBelow - 1; pixels >= 1 && !emptied; --pixels)
        for (std::uint32_t c = 0x21; c <= 0xFF && !emptied; ++c) {
            // Null means either that the allowance is spent or that the part is full. BeginFrame
            // is called in both cases, and only the generation tells them apart. The refused glyph
            // is skipped, not retried.
            if (font->Sized(c, pixels)) continue;
            EXPECT_NE(font->Sized('A', 10), nullptr);
            font->BeginFrame();
            emptied = font->SizedGeneration() == 1u;
        }
    ASSERT_TRUE(emptied);
    // 0x100 lies just past the loop's range, so it has to be rasterised anew into the emptied
    // part.
    const Font::SizedGlyph* w = font->Sized(0x100, 30);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->drawn);
}

TEST(RenderFontLoadTest, MissingFileIsAnError) {
    std::string error;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", &error), nullptr);
    EXPECT_NE(error.find("not found"), std::string::npos);
}

}  // namespace
}  // namespace engine
