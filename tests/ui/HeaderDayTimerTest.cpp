#include <gtest/gtest.h>

#include <cmath>

#include "UiSceneFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiImage.h"
#include "ui/hud/BuildHeader.h"
#include "ui/hud/UI_DayTimer.h"
#include "ui/hud/UI_Header.h"

namespace {

class HeaderDayTimerTest : public UiSceneFixture {
protected:
    HeaderDayTimerTest() {
        Build([&](engine::SceneObject& root) { dial = BuildHeader(root).mUI_DayTimer.get(); });
        Step(0.0f);
    }
    // The hand's turn about z in (-180, 180] degrees; negative is clockwise.
    float Hand() const {
        float z = dial->trans_rotateObj->transform().localEulerAngles().z;
        if (z > 180.0f) z -= 360.0f;
        return z;
    }
    // The hand's turn from `from` to `to`, the shortest way in degrees.
    static float Turn(float from, float to) {
        float d = std::fmod(to - from, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }

    UI_DayTimer* dial = nullptr;
};

}  // namespace

TEST_F(HeaderDayTimerTest, InitSetsTheDayAndEveningArcs) {
    ASSERT_NE(dial, nullptr);
    dial->Init(0.5f, 0.6666667f);  // day 30, sunset 10, night 20 minutes
    EXPECT_FLOAT_EQ(dial->image_day->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(dial->image_eve->fillAmount(), 0.6666667f);
    // The evening arc lies under the day arc, both from the top clockwise, over the night disc.
    EXPECT_EQ(dial->image_day->fillMethod, engine::UiFillMethod::Radial360);
    EXPECT_EQ(dial->image_day->fillOrigin, 2);
    EXPECT_TRUE(dial->image_day->fillClockwise);
    EXPECT_EQ(dial->image_eve->fillOrigin, 2);
    EXPECT_TRUE(dial->image_eve->fillClockwise);
}

TEST_F(HeaderDayTimerTest, SetTimeTurnsTheHandClockwiseOver3Seconds) {
    struct Case {
        float from, to;  // shares of the cycle
    };
    // Each step of less than half a cycle turns the hand clockwise, across the top included.
    const Case cases[] = {{0.0f, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.9f}, {0.9f, 1.0f / 60.0f}, {1.0f / 60.0f, 0.4f}};
    dial->trans_rotateObj->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const float start = Hand();
        const float turn = Turn(-360.0f * c.from, -360.0f * c.to);
        ASSERT_LT(turn, 0.0f);
        dial->SetTime(c.to);
        Step(0.25f, 6);  // 1.5 s
        const float mid = Turn(start, Hand());
        EXPECT_LT(mid, 0.0f);
        EXPECT_GT(mid, turn);
        Step(0.25f, 5);  // 2.75 s: still turning
        EXPECT_GT(Turn(start, Hand()), turn + 0.01f);
        Step(0.25f);  // 3 s
        EXPECT_NEAR(Turn(-360.0f * c.to, Hand()), 0.0f, 1e-3f);
    }
}

TEST_F(HeaderDayTimerTest, AFullCycleIsTheSameAsZeroSoTheHandStays) {
    dial->trans_rotateObj->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    dial->SetTime(1.0f);
    for (int i = 0; i < 13; ++i) {
        Step(0.25f);
        EXPECT_NEAR(Turn(0.0f, Hand()), 0.0f, 1e-3f);
    }
}
