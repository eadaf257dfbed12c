/*
 * Checks which graphic a screen point hits and how presses and releases become clicks. The first
 * tests only ask Raycast, the click test sends pointer events straight to UiEventSystem, and the
 * last one goes through Input and the runtime's steps. The screen keeps its reference size, so
 * positions are pixels and units alike, with (540, 960) at the centre.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/uikit/UiButton.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSystem.h"
#include "engine/uikit/UiText.h"
#include "UiFixture.h"

using namespace engine;

namespace {

const glm::vec4 kWhite(1.0f);

class UiPointerTest : public UiFixture {
protected:
    // Input is used through static calls and so outlives the test; without the reset a touch could
    // carry over into the next one. The base fixture resets only UiEventSystem and the screen
    // size.
    ~UiPointerTest() override { Input::Reset(); }
};

TEST_F(UiPointerTest, TopmostGraphicIsTheOneDrawnLast) {
    UiImage *back = nullptr, *front = nullptr, *child = nullptr;
    Build([&](SceneObject& root) {
        back = &UiFactory::Image(root, "Back", glm::vec2(400.0f), kWhite);
        front = &UiFactory::Image(root, "Front", glm::vec2(200.0f), kWhite);
        // Created last but under Back, so it is drawn before Front: the order follows the tree,
        // not the time of creation.
        child = &UiFactory::Image(back->object(), "Child", glm::vec2(100.0f), kWhite);
        // Spans 100 to 200 units right of the centre, just beside Front, which ends at 100, and
        // still within Back, which ends at 200.
        child->rectTransform()->SetAnchoredPosition(glm::vec2(150.0f, 0.0f));
    });
    const glm::vec2 centre(540.0f, 960.0f);
    EXPECT_EQ(UiEventSystem::Raycast(centre), front);                      // a later sibling covers
    EXPECT_EQ(UiEventSystem::Raycast(centre + glm::vec2(150.0f, 0.0f)), child);  // children over parents
    // 150 up is outside Front but inside Back; 250 up is outside everything.
    EXPECT_EQ(UiEventSystem::Raycast(centre + glm::vec2(0.0f, 150.0f)), back);
    EXPECT_EQ(UiEventSystem::Raycast(centre + glm::vec2(0.0f, 250.0f)), nullptr);
}

TEST_F(UiPointerTest, WhatLetsThePointerThrough) {
    UiImage *back = nullptr, *front = nullptr;
    Build([&](SceneObject& root) {
        back = &UiFactory::Image(root, "Back", glm::vec2(400.0f), kWhite);
        front = &UiFactory::Image(root, "Front", glm::vec2(200.0f), kWhite);
    });
    const glm::vec2 centre(540.0f, 960.0f);
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    // Added before the cases run, so its default settings are in force for all of them, and the
    // first assertion shows that they do not block the hit.
    UiGroupAlpha* group = &front->object().AddComponent<UiGroupAlpha>();
    const Case cases[] = {
        {"not a raycast target", [&] { front->raycastTarget = false; }, [&] { front->raycastTarget = true; }},
        {"graphic disabled", [&] { front->SetEnabled(false); }, [&] { front->SetEnabled(true); }},
        {"object inactive", [&] { front->object().SetActive(false); }, [&] { front->object().SetActive(true); }},
        {"group lets it through", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checked before each case, so a failed undo shows up here and does not pass for the
        // effect of the next case.
        ASSERT_EQ(UiEventSystem::Raycast(centre), front);
        c.apply();
        EXPECT_EQ(UiEventSystem::Raycast(centre), back);
        c.undo();
    }
    // A group at alpha 0 still catches the pointer (hidden panels are deactivated instead).
    group->SetAlpha(0.0f);
    EXPECT_EQ(UiEventSystem::Raycast(centre), front);
}

TEST_F(UiPointerTest, TextsLetThePointerThroughByDefault) {
    UiImage* panel = nullptr;
    Build([&](SceneObject& root) {
        panel = &UiFactory::Image(root, "Panel", glm::vec2(400.0f), kWhite);
        // Later in the tree and as large as the panel, so it would be hit if texts were raycast
        // targets by default.
        UiFactory::Text(root, "Label", glm::vec2(400.0f), "Label");
    });
    EXPECT_EQ(UiEventSystem::Raycast(glm::vec2(540.0f, 960.0f)), panel);
}

TEST_F(UiPointerTest, CanvasesByDrawingOrder) {
    UiImage *low = nullptr, *high = nullptr;
    // The higher canvas is built first, so creation order alone would give the wrong answer.
    Build([&](SceneObject& root) { high = &UiFactory::Image(root, "High", glm::vec2(200.0f), kWhite); }, 5);
    Build([&](SceneObject& root) { low = &UiFactory::Image(root, "Low", glm::vec2(200.0f), kWhite); }, 0);
    EXPECT_EQ(UiEventSystem::Raycast(glm::vec2(540.0f, 960.0f)), high);
    EXPECT_NE(low, nullptr);
}

TEST_F(UiPointerTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    UiButton *a = nullptr, *b = nullptr;
    int clicksA = 0, clicksB = 0;
    Build([&](SceneObject& root) {
        UiImage& ia = UiFactory::Image(root, "A", glm::vec2(200.0f), kWhite);
        ia.rectTransform()->SetAnchoredPosition(glm::vec2(-200.0f, 0.0f));
        a = &ia.object().AddComponent<UiButton>();
        UiImage& ib = UiFactory::Image(root, "B", glm::vec2(200.0f), kWhite);
        ib.rectTransform()->SetAnchoredPosition(glm::vec2(200.0f, 0.0f));
        b = &ib.object().AddComponent<UiButton>();
        // A label on the button: the click reaches the button above it.
        UiText& label = UiFactory::Text(ib.object(), "Label", glm::vec2(200.0f), "B");
        label.raycastTarget = true;
    });
    a->onClick.AddListener([&] { ++clicksA; });
    b->onClick.AddListener([&] { ++clicksB; });
    // The centres of the two buttons: 540 - 200 and 540 + 200.
    const glm::vec2 pa(340.0f, 960.0f), pb(740.0f, 960.0f);

    UiEventSystem::Tap(pb);
    EXPECT_EQ(clicksB, 1);
    // Pressed on one button and released on the other: neither gets a click, the second keeps the
    // 1 from the tap above, and the first must not stay pressed.
    UiEventSystem::PointerDown(pa);
    UiEventSystem::PointerMove(pb);
    UiEventSystem::PointerUp(pb);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a->pressed());

    a->SetInteractable(false);
    UiEventSystem::Tap(pa);
    EXPECT_EQ(clicksA, 0);
    a->SetInteractable(true);
    UiGroupAlpha& group = a->object().AddComponent<UiGroupAlpha>();
    // The button itself is interactable again; a group on the same object is enough to block it.
    group.interactable = false;
    UiEventSystem::Tap(pa);
    EXPECT_EQ(clicksA, 0);
    group.interactable = true;
    // This tap counts, which shows that the zeros above came from the two switches and not from a
    // missed button.
    UiEventSystem::Tap(pa);
    EXPECT_EQ(clicksA, 1);
}

// Through the input layer: the press and release reach the button at the input stage, and the over-UI
// hook that the camera drag and the scene clicks use answers from the UI.
TEST_F(UiPointerTest, InputLayerDrivesTheUi) {
    // Both are tied to the fixture's runtime and, as locals, are destroyed before it. From here on
    // the test only calls Input and steps the runtime.
    InputSystem input(runtime);
    UiSystem ui(runtime);
    UiButton* button = nullptr;
    int clicks = 0;
    Build([&](SceneObject& root) {
        button = &UiFactory::Image(root, "Button", glm::vec2(200.0f), kWhite).object().AddComponent<UiButton>();
    });
    button->onClick.AddListener([&] { ++clicks; });
    // The button covers x 440 to 640 and y 860 to 1060, so the second point is well outside it.
    const glm::vec2 on(540.0f, 960.0f), off(100.0f, 100.0f);

    Input::Press(on);
    // A step between press and release lets the pressed state be seen before the click happens.
    runtime.Step(0.02f);
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(Input::IsPointerOverUi(Input::firstTouchId()));
    Input::Release(on);
    runtime.Step(0.02f);
    EXPECT_EQ(clicks, 1);

    Input::Press(off);
    runtime.Step(0.02f);
    EXPECT_FALSE(Input::IsPointerOverUi(Input::firstTouchId()));
    Input::Move(on);
    runtime.Step(0.02f);
    // The answer follows where the touch is now, although it began off the UI.
    EXPECT_TRUE(Input::IsPointerOverUi(Input::firstTouchId()));
    Input::Release(on);
    runtime.Step(0.02f);
    EXPECT_EQ(clicks, 1);  // the press began off the button
}

}  // namespace
