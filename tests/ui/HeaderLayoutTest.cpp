/*
 * Builds the header and the footer on the screens' canvas, gives the screen the size of the test
 * parameter and checks the resulting boxes in screen pixels. The constructor does the building,
 * one frame step and the layout, so a test body starts from finished rectangles. One test checks
 * the controls for room to tap and for overlap. The other fills the two counters with long amounts
 * and measures the texts against their rectangles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenBox.h"
#include "UiSceneFixture.h"
#include "engine/render/Screen.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSlider.h"
#include "engine/uikit/UiText.h"
#include "ui/BuildScreens.h"
#include "ui/hud/BuildFooter.h"
#include "ui/hud/BuildHeader.h"
#include "ui/hud/UI_Futter.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UI_Manager.h"

namespace {

// The header and the footer on the screens' canvas, laid out at a phone's screen size.
class HeaderLayoutTest : public UiSceneFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    HeaderLayoutTest() {
        Build([&](engine::SceneObject& root) {
            SetUpScreensCanvas(*canvas);
            registry = &root.AddComponent<UI_Manager>();
            BuildHeader(root, registry);
            BuildFooter(root, registry);
        });
        Step(0.0f);
        // The size changes after the only frame step, so the layout is run by hand; the rectangles
        // read by the tests would otherwise still belong to the earlier size.
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        engine::UiCanvas::LayoutAll();
    }
    std::vector<ScreenBox> Controls() {
        std::vector<ScreenBox> out;
        for (HButton* b : runtime.scene().FindComponents<HButton>(true)) out.push_back(ScreenBox(b->object()));
        for (engine::UiSlider* s : runtime.scene().FindComponents<engine::UiSlider>(true))
            out.push_back(ScreenBox(s->object()));
        return out;
    }

    UI_Manager* registry = nullptr;
};

TEST_P(HeaderLayoutTest, ControlsAreOnScreenLargeEnoughToTapAndApart) {
    const glm::vec2 screen(GetParam());
    // Scales with the width alone: 44 pixels at 540 wide, 88 at 1080 and about 58.7 at 720,
    // whatever the height.
    const float minSide = 44.0f * screen.x / 540.0f;  // about 7 mm on a phone
    const std::vector<ScreenBox> controls = Controls();
    // A fixed total of 11 stops the test when a control is added or lost, and keeps the loops
    // below from passing on an empty list.
    ASSERT_EQ(controls.size(), 3u + 3u + 2u + 2u + 1u);  // header, boosters, footer, zoom buttons, slider
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ScreenBox& a = controls[i];
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.min.x, 0.0f);
        EXPECT_GE(a.min.y, 0.0f);
        EXPECT_LE(a.max.x, screen.x);
        EXPECT_LE(a.max.y, screen.y);
        EXPECT_GE(a.max.x - a.min.x, minSide);
        EXPECT_GE(a.max.y - a.min.y, minSide);
        // Starting at i + 1 compares each pair once and no box with itself. Boxes that merely
        // share an edge pass, since Overlaps uses strict comparisons.
        for (std::size_t j = i + 1; j < controls.size(); ++j) EXPECT_FALSE(a.Overlaps(controls[j])) << controls[j].name;
    }
}

TEST_P(HeaderLayoutTest, TextsAreReadableAndTheCountersHoldTheLongestAmounts) {
    const float scale = canvas->scaleFactor();
    UI_Header& header = *registry->mUI_Header;
    header.tmp_coin->SetText("9223.4q");
    header.tmp_gem->SetText("2147.5M");
    for (engine::UiText* t : runtime.scene().FindComponents<engine::UiText>(true)) {
        SCOPED_TRACE(t->object().name() + " " + t->text());
        const glm::vec2 room = t->rectTransform()->size();
        const glm::vec2 want = t->preferredSize();
        // Shrunk to fit, the line height on screen.
        const float shrink = std::min({1.0f, want.x > 0.0f ? room.x / want.x : 1.0f, want.y > 0.0f ? room.y / want.y : 1.0f});
        // A text that wants 125 units in a room of 100 shrinks by 0.8, so a font size of 30 at
        // scale 1 counts as 24 pixels. The 1.0 in the minimum keeps a short text from counting as
        // enlarged, and an empty preferred size skips the division.
        const float linePixels = t->fontSize * scale * (t->shrinkToFit ? shrink : 1.0f);
        EXPECT_GE(linePixels, 15.0f);
        // Without shrinking, the full preferred width has to fit; the height is not compared here.
        if (!t->shrinkToFit) {
            EXPECT_LE(want.x, room.x);
        }
    }
    // The counter's amount stays clear of the header's buttons on the right.
    const ScreenBox coin = ScreenBox(*header.tmp_coin->rectTransform());
    const ScreenBox gem = ScreenBox(*header.tmp_gem->rectTransform());
    EXPECT_FALSE(coin.Overlaps(gem));
    for (const ScreenBox& c : Controls()) {
        EXPECT_FALSE(coin.Overlaps(c)) << c.name;
        EXPECT_FALSE(gem.Overlaps(c)) << c.name;
    }
}

// Two sizes at 9:16, then the taller 9:20 and 9:21. The names come out as 540x960 and so on,
// because test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PortraitPhones, HeaderLayoutTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(720, 1600), glm::ivec2(1080, 2520)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
