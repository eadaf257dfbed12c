/*
 * Checks that each header widget starts its own booster and that the booster manager then drives
 * the widget. A callback or a tapped button puts a request at the reward gate, the gate's next
 * step starts the booster, and the manager counts its timer up while the bar empties, until the
 * end time switches the widget off. A table of member pointers runs the same checks over the three
 * boosters, so wiring swapped between two of them shows up.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiSceneFixture.h"
#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "progression/BoosterManager.h"
#include "ui/hud/BuildHeader.h"
#include "ui/hud/UI_BoosterCont.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/UI_Manager.h"

namespace {

// The header registered in the screen registry, the booster manager with 10 s boosters, and the ad gates.
class BoosterContTest : public UiSceneFixture {
protected:
    BoosterContTest() {
        Build([&](engine::SceneObject& root) {
            auto& registry = root.AddComponent<UI_Manager>();
            header = &BuildHeader(root, &registry);
            boosters = &root.scene().CreateObject("BoosterManager").AddComponent<BoosterManager>();
            boosters->setRate_ballGene = 2.0f;
            boosters->endTime_ballGene = 10;
            boosters->setRate_ballValue = 3.0f;
            boosters->endTime_ballValueUp = 10;
            boosters->setRate_ballSize = 1.5f;
            boosters->endTime_ballSizeDown = 10;
            engine::SceneObject& gates = root.scene().CreateObject("AdGates");
            gates.AddComponent<Admob_Interstitial>();
            reward = &gates.AddComponent<Admob_Reward>();
        });
        // A step of zero length runs the first frame without moving any timer.
        Step(0.0f);
    }

    // Both objects are tested in On and in Off, so a widget showing both or neither of them counts
    // as neither state.
    static bool On(UI_BoosterCont& w) { return w.obj_boosterON->activeSelf() && !w.obj_boosterOff->activeSelf(); }
    static bool Off(UI_BoosterCont& w) { return !w.obj_boosterON->activeSelf() && w.obj_boosterOff->activeSelf(); }
    static float Bar(UI_BoosterCont& w) { return w.image_timeSlider->fillAmount(); }

    UI_Header* header = nullptr;
    BoosterManager* boosters = nullptr;
    Admob_Reward* reward = nullptr;
};

// One booster: its widget, its button's callback, its flag and timer.
struct BoosterCase {
    const char* name;
    // Points to a Ref inside the header, so header->*widget yields the Ref and one more * the
    // widget itself.
    engine::Ref<UI_BoosterCont> UI_Header::*widget;
    void (UI_BoosterCont::*callback)();
    bool (BoosterManager::*isOn)() const;
    float BoosterManager::*timer;
};

// All four pointers of a row must belong to the same booster. The names do not line up everywhere:
// boosterCont_rate goes with the ballValue members.
const BoosterCase kBoosters[] = {
    {"generation", &UI_Header::boosterCont_ballGene, &UI_BoosterCont::OnClickCallBack_Booster_BallGene,
     &BoosterManager::isBoostON_ballGene, &BoosterManager::timer_ballGene},
    {"value", &UI_Header::boosterCont_rate, &UI_BoosterCont::OnClickCallBack_Booster_BallValue,
     &BoosterManager::isBoostON_ballValue, &BoosterManager::timer_ballValue},
    {"size", &UI_Header::boosterCont_ballSize, &UI_BoosterCont::OnClickCallBack_Booster_BallSize,
     &BoosterManager::isBoostON_ballSize, &BoosterManager::timer_ballSize},
};

}  // namespace

TEST_F(BoosterContTest, WidgetsStartOffOnTheirFirstFrame) {
    for (const BoosterCase& c : kBoosters) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Off(*(header->*c.widget)));
    }
}

TEST_F(BoosterContTest, AButtonStartsItsOwnBoosterThroughTheRewardGateAndTheManagerDrivesItsWidget) {
    for (const BoosterCase& c : kBoosters) {
        SCOPED_TRACE(c.name);
        UI_BoosterCont& widget = *(header->*c.widget);
        (widget.*c.callback)();
        // Queued at the reward gate; it starts at the gate's next step.
        EXPECT_TRUE(reward->isRewardGet);
        EXPECT_FALSE((boosters->*c.isOn)());
        // No time passes in the step that starts the booster, so the timer is still 0 when the
        // counting below begins.
        Step(0.0f);
        EXPECT_FALSE(reward->isRewardGet);
        EXPECT_TRUE((boosters->*c.isOn)());
        EXPECT_TRUE(On(widget));
        // Holds for the later rows too, because each pass runs its booster to the end before the
        // next one starts.
        for (const BoosterCase& other : kBoosters)
            if (&other != &c) {
                EXPECT_FALSE((boosters->*other.isOn)()) << other.name;
            }

        Step(0.25f, 10);  // 2.5 s of 10: the bar has emptied by a quarter
        EXPECT_NEAR(Bar(widget), 0.75f, 1e-4f);
        EXPECT_TRUE(On(widget));

        // A tap while it runs asks for nothing: it neither restarts nor extends it.
        (widget.*c.callback)();
        EXPECT_FALSE(reward->isRewardGet);
        EXPECT_NEAR(boosters->*c.timer, 2.5f, 1e-4f);
        // 30 steps of 0.25 s add 7.5 s to the 2.5 s already run, exactly the end time of 10. Had
        // the tap restarted the booster, its timer would stand at 7.5 and it would still be on.
        Step(0.25f, 30);  // 10 s
        EXPECT_FALSE((boosters->*c.isOn)());
        EXPECT_TRUE(Off(widget));
        EXPECT_LE(Bar(widget), 1e-4f);  // set once more in the frame it ended
    }
}

TEST_F(BoosterContTest, ABarKeepsItsFillUntilTheFirstCountdownAfterAStart) {
    UI_BoosterCont& widget = *header->boosterCont_rate;
    // A fill that is neither full nor empty, so a write to the bar at the start of the booster
    // could not go unnoticed.
    widget.SliderRateMod(0.3f);
    widget.OnClickCallBack_Booster_BallValue();
    Step(0.1f);  // started by the gate, after the manager's countdown of this frame
    EXPECT_TRUE(boosters->isBoostON_ballValue());
    EXPECT_FLOAT_EQ(Bar(widget), 0.3f);
    Step(0.1f);
    // Only this second step has counted: 1 - 0.1 / 10 = 0.99. Had the starting step counted as
    // well, the bar would be at 0.98.
    EXPECT_NEAR(Bar(widget), 0.99f, 1e-4f);
}

TEST_F(BoosterContTest, TheHeaderButtonsAreBoundToTheirOwnBoosters) {
    engine::UiCanvas::LayoutAll();
    for (const BoosterCase& c : kBoosters) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* button = (header->*c.widget)->object().FindChild("Button");
        ASSERT_NE(button, nullptr);
        const auto corners = button->GetComponent<engine::UiRect>()->WorldCorners();
        const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
        // Goes through the button's own binding, which the direct callback calls in the other
        // tests bypass.
        engine::UiEventSystem::Tap(centre);
        EXPECT_TRUE(reward->isRewardGet);
        // With no time passing, the boosters of earlier rows are still running. A button bound to
        // one of those would ask for nothing and fail the gate check above.
        Step(0.0f);
        EXPECT_TRUE((boosters->*c.isOn)());
    }
}
