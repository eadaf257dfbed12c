/*
 * Plays the popup's opening animations with stepped time and checks the panel's position, scale
 * and alpha at their start, middle and end. Open shows the popup and starts a sequence on the
 * panel's alpha group; Close hides the popup at once. Most tests step by zero seconds right after
 * Open, which applies the start pose without moving time on. The rest position is read once, and
 * every later slide ends there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiSceneFixture.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiRect.h"
#include "ui/kit/UI_PopUp_example.h"

namespace {

constexpr float kNear = 1e-4f;

// Builds a popup with one panel. Calling MakePopup again replaces the popup and group pointers, so
// a test can go through several animation types.
class PopUpTest : public UiSceneFixture {
protected:
    // A hidden popup whose panel rests at (10, 20).
    void MakePopup(UI_PopUpBase::animType type) {
        Build([&](engine::SceneObject& root) {
            engine::UiRect& popupRect = engine::UiFactory::Node(root, "Popup", glm::vec2(1080.0f, 1920.0f));
            popup = &popupRect.object().AddComponent<UI_PopUp_example>();
            popup->type = type;
            engine::UiRect& panel = engine::UiFactory::Node(popupRect.object(), "Panel", glm::vec2(800.0f, 600.0f));
            panel.SetAnchoredPosition(glm::vec2(10.0f, 20.0f));
            group = &panel.object().AddComponent<engine::UiGroupAlpha>();
            // The animation acts on the panel, not on the popup's root, which is why the helpers
            // read the group's transform.
            popup->CG_target = group;
            popupRect.object().SetActive(false);
        });
    }
    glm::vec3 PanelPosition() const { return group->transform().localPosition(); }
    glm::vec3 PanelScale() const { return group->transform().localScale(); }

    UI_PopUpBase* popup = nullptr;
    engine::UiGroupAlpha* group = nullptr;
};

TEST_F(PopUpTest, ScaleInStartsAtTwoAndSettlesAtOneWithOvershoot) {
    MakePopup(UI_PopUpBase::animType::scaleIn);
    popup->Open();
    EXPECT_TRUE(popup->object().activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
    // A frame of zero length puts the start pose in place, so it can be compared exactly.
    Step(0.0f);
    EXPECT_EQ(PanelScale(), glm::vec3(2.0f));
    EXPECT_EQ(group->alpha(), 0.0f);
    // Thirty steps of 0.01 s sample the curve finely enough to catch the dip below 1, which one
    // long step would jump over.
    float smallest = 2.0f;
    for (int i = 0; i < 30; ++i) {
        Step(0.01f);
        smallest = std::min(smallest, PanelScale().x);
    }
    EXPECT_LT(smallest, 1.0f);  // out-back passes below its end
    EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(PanelPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
}

// The x slide starts 100 units to the right, 10 + 100 = 110, and the y slide 100 units below, 20 -
// 100 = -80.
TEST_F(PopUpTest, SlidesFromHundredUnits) {
    struct Case {
        UI_PopUpBase::animType type;
        glm::vec3 start;
    };
    for (const Case c : {Case{UI_PopUpBase::animType::moveIn_x, glm::vec3(110.0f, 20.0f, 0.0f)},
                         Case{UI_PopUpBase::animType::moveIn_y, glm::vec3(10.0f, -80.0f, 0.0f)}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MakePopup(c.type);
        popup->Open();
        Step(0.0f);
        EXPECT_EQ(PanelPosition(), c.start);
        EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
        // Part of the way in, the panel must have left its start without having reached its rest.
        Step(0.1f);
        const glm::vec3 mid = PanelPosition();
        EXPECT_GT(glm::length(mid - c.start), 1.0f);
        EXPECT_GT(glm::length(mid - glm::vec3(10.0f, 20.0f, 0.0f)), 1.0f);
        EXPECT_GT(group->alpha(), 0.0f);
        EXPECT_LT(group->alpha(), 1.0f);
        Step(0.2f);
        EXPECT_EQ(PanelPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
        EXPECT_EQ(group->alpha(), 1.0f);
    }
}

TEST_F(PopUpTest, ReopenRestartsFromAlphaZero) {
    MakePopup(UI_PopUpBase::animType::moveIn_x);
    popup->Open();
    Step(0.3f);
    ASSERT_EQ(group->alpha(), 1.0f);
    // Again while shown: back to alpha 0 and the offset, the whole animation again.
    popup->Open();
    EXPECT_EQ(group->alpha(), 0.0f);
    Step(0.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(PanelPosition(), glm::vec3(110.0f, 20.0f, 0.0f));
    // Two steps of 0.125 s make 0.25 s: alpha is still below 1 after the first and complete after
    // the second, so the reopened animation ran its full length again.
    Step(0.125f);
    EXPECT_LT(group->alpha(), 1.0f);
    Step(0.125f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(PanelPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
}

TEST_F(PopUpTest, CloseMidAnimationHidesAndNextOpenStartsClean) {
    MakePopup(UI_PopUpBase::animType::scaleIn);
    popup->Open();
    Step(0.1f);
    popup->Close();
    EXPECT_FALSE(popup->object().activeSelf());
    Step(0.05f, 10);  // the sequence may finish while hidden
    popup->Open();
    Step(0.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(PanelScale(), glm::vec3(2.0f));
    Step(0.3f);
    EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
}

// Were the rest position read at each Open, a popup closed in the middle of a slide would take the
// halfway point as its new home.
TEST_F(PopUpTest, RestPositionIsTakenOnceAtTheFirstOpen) {
    MakePopup(UI_PopUpBase::animType::moveIn_y);
    popup->Open();
    Step(0.3f);
    EXPECT_NEAR(popup->posi_ini.x, 10.0f, kNear);
    // Moves the panel far away; the next slide must still start at 20 - 100 = -80 and end at (10,
    // 20).
    group->transform().SetLocalPosition(glm::vec3(300.0f, 300.0f, 0.0f));
    popup->Close();
    popup->Open();
    Step(0.0f);
    EXPECT_EQ(PanelPosition(), glm::vec3(10.0f, -80.0f, 0.0f));
    Step(0.3f);
    EXPECT_EQ(PanelPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
}

}  // namespace
