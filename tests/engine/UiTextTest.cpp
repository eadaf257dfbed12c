/*
 * Checks how size markup is parsed and how text is laid out and emitted as quads. The parsing test
 * calls UiRichText directly, while the others build a UiText in the fixture's scene, set its
 * public fields and read the result back from Layout, preferredSize or Emit. Most layout checks
 * compare glyphs or layouts with each other or with the 600 by 200 rectangle, not with stored
 * coordinates. Font size is 50 except in the last test, so a line is 50 units high.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Font.h"
#include "engine/uikit/UiBatch.h"
#include "engine/uikit/UiRichText.h"
#include "engine/uikit/UiText.h"
#include "UiFixture.h"

using namespace engine;

namespace {

TEST(UiRichText, SizeMarkup) {
    using Runs = std::vector<std::pair<std::string, float>>;
    struct Case {
        const char* text;
        Runs runs;
    };
    // A nested size replaces the outer one instead of multiplying it: c, in 200% inside 50%, has
    // scale 2.0 and not 1.0, and the close brings d back to 0.5. An unclosed tag lasts to the end
    // of the text.
    const Case cases[] = {
        {"<size=75%>$</size>12.3K", {{"$", 0.75f}, {"12.3K", 1.0f}}},
        {"a<size=50%>b<size=200%>c</size>d</size>e", {{"a", 1.0f}, {"b", 0.5f}, {"c", 2.0f}, {"d", 0.5f}, {"e", 1.0f}}},
        {"<size=50%>open", {{"open", 0.5f}}},
        {"x</size>y", {{"x</size>y", 1.0f}}},                 // a close without an open is text
        {"<b>bold</b>", {{"<b>bold</b>", 1.0f}}},           // other markup is shown as it is
        {"<size=abc%>x", {{"<size=abc%>x", 1.0f}}},
        {"<size=40>x", {{"<size=40>x", 1.0f}}},
        {"<size=12.5%>x", {{"x", 0.125f}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Runs got;
        // The scales compare exactly because 0.75, 0.5, 2 and 0.125 have no rounding error as
        // floats.
        for (const auto& r : UiRichText::Parse(c.text)) got.emplace_back(r.text, r.scale);
        EXPECT_EQ(got, c.runs);
    }
    EXPECT_EQ(UiRichText::Plain("<size=75%>$</size>12.3K"), "$12.3K");
}

class UiTextTest : public UiFixture {
protected:
    UiText& Make(const std::string& text) {
        UiText* t = nullptr;
        // Build must run the callback before it returns, since t is dereferenced straight after.
        Build([&](SceneObject& root) { t = &UiFactory::Text(root, "T", glm::vec2(600.0f, 200.0f), text, 50.0f); });
        return *t;
    }
    static UiArea Extent(const std::vector<UiText::Glyph>& glyphs) {
        // Starts inside out so that the first glyph sets both corners. An empty list returns it
        // that way, with a negative width, so callers need at least one glyph.
        UiArea a{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const auto& g : glyphs) {
            a.min = glm::min(a.min, g.min);
            a.max = glm::max(a.max, g.max);
        }
        return a;
    }
    // Centred on the origin and as large as the text Make builds, so centred text has min.x equal
    // to -max.x.
    const UiArea area{glm::vec2(-300.0f, -100.0f), glm::vec2(300.0f, 100.0f)};
};

TEST_F(UiTextTest, AlignmentPlacesTheLineInTheRectangle) {
    UiText& t = Make("Coins");
    t.hAlign = UiText::HAlign::Left;
    const UiArea left = Extent(t.Layout(area));
    t.hAlign = UiText::HAlign::Right;
    const UiArea right = Extent(t.Layout(area));
    t.hAlign = UiText::HAlign::Center;
    const UiArea centre = Extent(t.Layout(area));
    ASSERT_EQ(t.Layout(area).size(), 5u);
    // Glyph boxes carry the distance field's margin: compare positions, not edges.
    EXPECT_NEAR(left.min.x + 300.0f, 300.0f - right.max.x, 1.0f);
    EXPECT_NEAR(centre.min.x, -centre.max.x, 1.0f);
    EXPECT_LT(left.min.x, centre.min.x);
    const float width = t.preferredSize().x;
    EXPECT_GT(width, 100.0f);
    EXPECT_LT(width, 250.0f);
    // Going from left to right moves the line by the free width: a 150 wide line would move 450.
    // The same first glyph is measured both times, so its margin cancels out and the tolerance can
    // be tight.
    EXPECT_NEAR(right.min.x - left.min.x, 600.0f - width, 0.01f);

    t.vAlign = UiText::VAlign::Top;
    const UiArea top = Extent(t.Layout(area));
    t.vAlign = UiText::VAlign::Bottom;
    const UiArea bottom = Extent(t.Layout(area));
    // One 50 high line in a 200 high rectangle has 150 to move. The positive difference also fixes
    // that y grows upwards.
    EXPECT_NEAR(top.min.y - bottom.min.y, 200.0f - 50.0f, 0.01f);
}

TEST_F(UiTextTest, SmallerRunSharesTheBaseline) {
    UiText& t = Make("<size=50%>x</size>x");
    const auto& g = t.Layout(area);
    ASSERT_EQ(g.size(), 2u);
    // Both x's stand on one baseline: their glyph boxes (which include the margin) scale around it.
    const float smallHeight = g[0].max.y - g[0].min.y;
    const float bigHeight = g[1].max.y - g[1].min.y;
    EXPECT_NEAR(smallHeight * 2.0f, bigHeight, 0.01f);
    // A box edge lies at baseline + m * size, the same m for both: the baseline is where the two
    // edges' scaling meets, and the bottom and top edges must agree on it.
    const float fromBottoms = 2.0f * g[0].min.y - g[1].min.y;
    // With the baseline at -10, a small top at 10 and a big top at 30, 2 * 10 - 30 gives -10
    // again.
    const float fromTops = 2.0f * g[0].max.y - g[1].max.y;
    EXPECT_NEAR(fromBottoms, fromTops, 0.01f);
    // The 10 units allow for the margins of neighbouring boxes overlapping.
    EXPECT_LT(g[0].max.x, g[1].min.x + 10.0f);
}

TEST_F(UiTextTest, LinesAndShrinking) {
    UiText& t = Make("one\ntwo\nthree");
    EXPECT_NEAR(t.preferredSize().y, 150.0f, 0.01f);
    t.SetText("a much longer line of text than fits");
    t.shrinkToFit = true;
    // Read with shrinkToFit already on, so the preferred width has to stay the unshrunk one. If it
    // were not above 600, the checks below would pass without any shrinking.
    const float natural = t.preferredSize().x;
    ASSERT_GT(natural, 600.0f);
    const UiArea e = Extent(t.Layout(area));
    EXPECT_LT(e.max.x - e.min.x, 600.0f + 20.0f);
    EXPECT_GE(e.min.x, -300.0f - 10.0f);
}

TEST_F(UiTextTest, WrappingBreaksAtSpacesToKeepLinesInsideTheWidth) {
    const struct {
        const char* text;
        bool wrap;
        std::size_t lines;
    } cases[] = {
        {"a much longer line of text than fits", true, 2},
        {"a much longer line of text than fits", false, 1},
        {"short", true, 1},
        {"one\ntwo", true, 2},
        {"Averyveryverylongwordthatcannotbreak at all", true, 2},  // the long word stands alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        UiText& t = Make(c.text);
        t.wrap = c.wrap;
        // Glyphs of one line share exactly the same pen.y, so the number of distinct values is the
        // number of lines.
        std::set<float> baselines;
        for (const UiText::Glyph& g : t.Layout(area)) baselines.insert(g.pen.y);
        EXPECT_EQ(baselines.size(), c.lines);
        // The preferred height has to count wrapped lines too: two lines give 100, whether a
        // newline or a wrap made them.
        EXPECT_NEAR(t.preferredSize().y, 50.0f * static_cast<float>(c.lines), 0.01f);
        // The long word is left out because it cannot be broken and may be wider than the
        // rectangle by itself.
        if (c.wrap && c.lines > 1 && std::string(c.text).find("Avery") == std::string::npos) {
            EXPECT_LE(t.preferredSize().x, 600.0f);
        }
    }
}

TEST_F(UiTextTest, SmallTextStandsOnWholePixelsAndLargeTextScales) {
    UiText& t = Make("Big ij");
    Font* font = Font::Default(true);
    ASSERT_NE(font, nullptr);
    const struct {
        float fontSize;  // local units
        float scale;     // pixels per local unit
        float turn;      // radians
        // Whether Emit should use a glyph made for the exact pixel size. 120 * 0.25 = 30 px does
        // and 140 * 0.25 = 35 px does not, while a turn rules it out even at 12 px.
        bool sized;
    } cases[] = {
        {48.0f, 0.25f, 0.0f, true},    // 12 px
        {120.0f, 0.25f, 0.0f, true},   // 30 px
        {140.0f, 0.25f, 0.0f, false},  // 35 px
        {48.0f, 0.25f, 0.3f, false},   // turned: no pixel grid to stand on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fontSize) + " at " + std::to_string(c.scale) + " turned " + std::to_string(c.turn));
        t.fontSize = c.fontSize;
        t.outlineWidth = 0.3f;
        font->BeginFrame();  // a new frame's allowance of sized glyphs
        // The offset is deliberately off the pixel grid, so whole-number origins below can only
        // come from rounding in Emit. Each glm call multiplies on the right: points are scaled
        // first, then turned, then moved.
        glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(100.37f, 200.61f, 0.0f));
        world = glm::rotate(world, c.turn, glm::vec3(0.0f, 0.0f, 1.0f));
        world = glm::scale(world, glm::vec3(c.scale, c.scale, 1.0f));
        UiBatch batch;
        t.Emit(batch, world, area, glm::vec4(1.0f));
        const auto& glyphs = t.Layout(area);
        // Quads are matched to glyphs by index below, so there must be one quad for each glyph.
        ASSERT_EQ(batch.quads.size(), glyphs.size());
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const UiQuad& q = batch.quads[i];
            const int pixels = static_cast<int>(std::lround(glyphs[i].lineHeight * c.scale));
            if (c.sized) {
                const Font::SizedGlyph* s = font->Sized(glyphs[i].codepoint, pixels);
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(q.origin, glm::round(q.origin));
                // The quad takes the sized glyph's own pixel box, unscaled and upright.
                EXPECT_EQ(q.axisX, glm::vec2(s->max.x - s->min.x, 0.0f));
                EXPECT_EQ(q.axisY, glm::vec2(0.0f, s->max.y - s->min.y));
                EXPECT_EQ(q.uvMin, s->uvMin);
                // The outline reaches as far on screen as the scalable glyph's would.
                EXPECT_NEAR(q.outlineWidth * Font::SizedReach(pixels), 0.3f * Font::kReach, 1e-5f);
            } else {
                EXPECT_EQ(q.uvMin, glyphs[i].uvMin);
                // The length of the axis is compared, not its components, so the check holds for
                // the turned case as well.
                EXPECT_NEAR(glm::length(q.axisY), (glyphs[i].max.y - glyphs[i].min.y) * c.scale, 1e-3f);
                EXPECT_FLOAT_EQ(q.outlineWidth, 0.3f);
            }
        }
    }
}

}  // namespace
