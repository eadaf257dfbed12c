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
    const auto version = font_->AtlasVersion();
    font_->Layout("Gate Gate");
    EXPECT_EQ(font_->AtlasVersion(), version);
    EXPECT_EQ(font_->Atlas().size(), static_cast<std::size_t>(font_->AtlasWidth() * font_->AtlasHeight()));
}

TEST(RenderFontLoadTest, MissingFileIsAnError) {
    std::string error;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", &error), nullptr);
    EXPECT_NE(error.find("not found"), std::string::npos);
}

}  // namespace
}  // namespace engine
