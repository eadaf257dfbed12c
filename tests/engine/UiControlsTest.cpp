/*
 * Drives toggles and sliders on a 1080x1920 screen and checks both their state and the
 * notifications they send. Each test creates its controls inside Build, attaches listeners after
 * it returns, and then acts through setters or through UiEventSystem pointer calls. The listeners
 * append to a local vector, so a test can compare the number, order and values of the
 * notifications. With the screen at the reference size one UI unit is one pixel, which is why unit
 * offsets from the centre (540, 960) serve directly as pointer positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSlider.h"
#include "engine/uikit/UiToggle.h"
#include "engine/uikit/UiToggleGroup.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class UiControlsTest : public UiFixture {};

TEST_F(UiControlsTest, ToggleGroupKeepsOneOn) {
    UiToggleGroup* group = nullptr;
    std::vector<UiToggle*> toggles;
    std::vector<UiImage*> marks;
    Build([&](SceneObject& root) {
        group = &UiFactory::Node(root, "Tabs").object().AddComponent<UiToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            UiImage& tab = UiFactory::Image(root, "Tab", glm::vec2(200.0f), glm::vec4(1.0f));
            // Centres at -300, 0 and 300 with tabs 200 wide leave gaps of 100 between them, so a
            // tap lands on one tab only.
            tab.rectTransform()->SetAnchoredPosition(glm::vec2(-300.0f + 300.0f * static_cast<float>(i), 0.0f));
            UiImage& mark = UiFactory::Image(tab.object(), "Mark", glm::vec2(50.0f), glm::vec4(1.0f));
            // The mark is a child drawn over the tab; taking it out of raycasts leaves the tab
            // itself as the graphic that is hit.
            mark.raycastTarget = false;
            UiToggle& t = tab.object().AddComponent<UiToggle>();
            t.graphic = &mark;
            // All three start off, whatever a new toggle defaults to, before the group gets to
            // know them.
            t.SetIsOnWithoutNotify(false);
            t.SetGroup(group);
            toggles.push_back(&t);
            marks.push_back(&mark);
        }
    });
    std::vector<std::pair<int, bool>> changes;
    // The index is captured by value because the loop variable is gone by the time a listener
    // runs; the list is shared by reference.
    for (int i = 0; i < 3; ++i) toggles[static_cast<std::size_t>(i)]->onValueChanged.AddListener([&, i](bool on) { changes.emplace_back(i, on); });
    auto at = [](int i) { return glm::vec2(540.0f - 300.0f + 300.0f * static_cast<float>(i), 960.0f); };

    toggles[0]->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_TRUE(marks[0]->enabled());
    EXPECT_FALSE(marks[1]->enabled());

    changes.clear();
    UiEventSystem::Tap(at(2));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The comparison covers order too: the toggle that loses its state reports before the one that
    // gains it.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));

    changes.clear();
    UiEventSystem::Tap(at(2));  // the one that is on cannot be clicked off
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(changes.empty());

    // The same tap that was ignored above now clears the last toggle. The list is still empty from
    // the previous step, so it holds this one change.
    group->allowSwitchOff = true;
    UiEventSystem::Tap(at(2));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{2, false}}));
}

TEST_F(UiControlsTest, SliderValueFromCodeNotifiesOnChange) {
    UiSlider* slider = nullptr;
    Build([&](SceneObject& root) { slider = &UiFactory::Node(root, "Slider").object().AddComponent<UiSlider>(); });
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    struct Step {
        float set;
        float value;
        bool notifies;
    };
    // The rows run in order on one slider, so each depends on the value the row before left. The
    // second 0.25 is silent, 2 is clamped to 1, -1 is clamped to 0, and the final 0 equals that
    // clamped value, so it is silent as well.
    const Step steps[] = {{0.25f, 0.25f, true}, {0.25f, 0.25f, false}, {2.0f, 1.0f, true}, {-1.0f, 0.0f, true}, {0.0f, 0.0f, false}};
    for (const Step& s : steps) {
        const std::size_t before = seen.size();
        slider->SetValue(s.set);
        EXPECT_EQ(slider->value(), s.value);
        EXPECT_EQ(seen.size() - before, s.notifies ? 1u : 0u) << s.set;
    }
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(slider->value(), 0.5f);
    // Still the three notifying rows of the table; the silent setter added none.
    EXPECT_EQ(seen.size(), 3u);

    slider->SetRange(0.0f, 10.0f);
    slider->SetWholeNumbers(true);
    // Drops anything the range and rounding changes may have reported, so only the two calls below
    // are counted.
    seen.clear();
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4.0f);
    // Listeners receive the rounded value, not the 3.4 or 3.6 that was asked for.
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 4.0f}));
}

TEST_F(UiControlsTest, SliderFollowsThePointerAndPlacesFillAndHandle) {
    UiSlider* slider = nullptr;
    UiRect *fill = nullptr, *handle = nullptr;
    Build([&](SceneObject& root) {
        UiRect& bar = UiFactory::Node(root, "Bar", glm::vec2(600.0f, 40.0f));
        // Gives the bar a graphic, which is what the pointer can hit.
        bar.object().AddComponent<UiImage>();
        slider = &bar.object().AddComponent<UiSlider>();
        fill = &UiFactory::Node(bar.object(), "Fill");
        fill->Stretch();
        UiRect& area = UiFactory::Node(bar.object(), "HandleArea");
        area.Stretch();
        handle = &UiFactory::Node(area.object(), "Handle", glm::vec2(60.0f, 0.0f));
        slider->fillRect = fill;
        slider->handleRect = handle;
    });
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The bar spans x 240..840 on screen.
    UiEventSystem::PointerDown(glm::vec2(390.0f, 960.0f));
    // (390 - 240) / 600 = 0.25; the press alone already moves the value.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    UiEventSystem::PointerMove(glm::vec2(690.0f, 2000.0f));  // leaving the bar upward still drags
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    UiEventSystem::PointerMove(glm::vec2(2000.0f, 960.0f));
    // Far beyond the right end the value is clamped, so it is compared exactly.
    EXPECT_EQ(slider->value(), 1.0f);
    UiEventSystem::PointerUp(glm::vec2(2000.0f, 960.0f));
    // One notification for the press and one for each move; the release at the same point adds
    // none.
    EXPECT_EQ(seen.size(), 3u);

    slider->SetValue(0.5f);
    // Corner 0 is the lower left and corner 2 the upper right. At 0.5 the fill covers x 240 to 540
    // and the handle is centred on 540.
    EXPECT_NEAR(fill->WorldCorners()[2].x, 540.0f, 1e-3f);
    EXPECT_NEAR(fill->WorldCorners()[0].x, 240.0f, 1e-3f);
    EXPECT_NEAR((handle->WorldCorners()[0].x + handle->WorldCorners()[2].x) * 0.5f, 540.0f, 1e-3f);

    slider->direction = UiSlider::Direction::BottomToTop;
    slider->SetValue(0.0f);
    slider->SetInteractable(false);
    UiEventSystem::Tap(glm::vec2(840.0f, 980.0f));
    EXPECT_EQ(slider->value(), 0.0f);
}

}  // namespace
