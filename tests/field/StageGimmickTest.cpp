/*
 * Steps small hand-built scenes through a Runtime and compares the island gimmicks' speeds, texts,
 * positions and angles with numbers worked out by hand. A gimmick stays idle until Initialize or
 * LevelUp gives it a level above 0; from then on the runtime's steps move it, or for islands 4 and
 * 5 the TweenAnimation components they start. Step lengths are mostly quarter seconds, which
 * floats hold exactly, so frame counts and cycle times can be compared without drift. Tests that
 * look at scene objects fill their pointers inside LoadScene and use them afterwards, while the
 * Runtime is still alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "field/ForceArea.h"
#include "field/StageCont_Island1.h"
#include "field/StageCont_Island2.h"
#include "field/StageCont_Island3.h"
#include "field/StageCont_Island4.h"
#include "field/StageCont_Island5.h"
#include "field/StageElement_Island1.h"
#include "field/TweenAnimation.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Works for any type with these three field names. Island 3 is not set up this way because its
// curve runs over waitTime_initial and waitTime_lvMax instead.
template <typename T>
void SetCurve(T& g, float initial, float max, float rate) {
    g.initialSpeed = initial;
    g.maxSpeed = max;
    g.levelUpRate = rate;
}

// Angle in degrees about +y of a rotation that turns only about y.
float YawDegrees(glm::quat q) {
    // Turning +x by an angle a about +y gives (cos a, 0, -sin a), hence the negated z below. The
    // result lies between -180 and 180, and a half turn may come out with either sign, so checks
    // near 180 compare the absolute value.
    glm::vec3 x = q * glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-x.z, x.x));
}

}  // namespace

// ---- speed and wait curves, parameter texts -----------------------------------------------------------

namespace {

// One level with the speed and text expected there. The same row is checked against four islands,
// which works because they are given the same curve.
struct CurveRow {
    int level;
    float speed;
    const char* text;
};

class GimmickSpeedCurve : public ::testing::TestWithParam<CurveRow> {};

}  // namespace

TEST_P(GimmickSpeedCurve, EveryMovingIslandFollowsTheCurveAndItsText) {
    const CurveRow row = GetParam();
    Runtime rt;
    SceneObject& o = rt.scene().CreateObject("gimmicks");
    auto& i1 = o.AddComponent<StageCont_Island1>();
    auto& i2 = o.AddComponent<StageCont_Island2>();
    auto& i4 = o.AddComponent<StageCont_Island4>();
    auto& i5 = o.AddComponent<StageCont_Island5>();
    // With an initial speed of 1 the text is simply the speed as a percentage, so both columns of
    // a row come from one number.
    SetCurve(i1, 1.0f, 3.0f, 0.9f);
    SetCurve(i2, 1.0f, 3.0f, 0.9f);
    SetCurve(i4, 1.0f, 3.0f, 0.9f);
    SetCurve(i5, 1.0f, 3.0f, 0.9f);

    i1.Initialize(row.level);
    i2.Initialize(row.level);
    i4.Initialize(row.level);
    i5.Initialize(row.level);
    // Islands 1 and 2 turn and islands 4 and 5 move, so the same curve value lands in differently
    // named fields.
    EXPECT_FLOAT_EQ(i1.setRotateSpeed, row.speed);
    EXPECT_FLOAT_EQ(i2.setRotateSpeed, row.speed);
    EXPECT_FLOAT_EQ(i4.setMoveSpeed, row.speed);
    EXPECT_FLOAT_EQ(i5.setMoveSpeed, row.speed);
    EXPECT_EQ(i1.GetParam(row.level), row.text);
    EXPECT_EQ(i2.GetParam(row.level), row.text);
    EXPECT_EQ(i4.GetParam(row.level), row.text);
    EXPECT_EQ(i5.GetParam(row.level), row.text);
    EXPECT_EQ(i1.level, row.level);
    EXPECT_EQ(i1.GetState(), std::make_pair(0, row.level));
}

INSTANTIATE_TEST_SUITE_P(Levels1To5, GimmickSpeedCurve,
                         ::testing::Values(CurveRow{1, 1.0f, "100%"}, CurveRow{2, 1.2f, "120%"},
                                           CurveRow{3, 1.38f, "138%"}, CurveRow{4, 1.542f, "154%"},
                                           CurveRow{5, 1.6878f, "168%"}));

// The wait falls from its initial value towards waitTime_lvMax, here 10 x 0.8^(level - 1). The
// text shows initial / wait, so it rises as the wait drops: 10 / 8 is 125%, and 10 / 6.4 = 156.25%
// is cut to "156%".
TEST(StageGimmick, IslandThreeTextGrowsAsTheWaitShrinks) {
    Runtime rt;
    auto& g = rt.scene().CreateObject("i3").AddComponent<StageCont_Island3>();
    g.waitTime_initial = 10.0f;
    g.waitTime_lvMax = 0.0f;
    g.levelUpRate = 0.8f;
    struct Row {
        int level;
        float wait;
        const char* text;
    };
    for (const Row& r : {Row{1, 10.0f, "100%"}, Row{2, 8.0f, "125%"}, Row{3, 6.4f, "156%"}}) {
        EXPECT_FLOAT_EQ(g.Wait(r.level), r.wait) << r.level;
        EXPECT_EQ(g.GetParam(r.level), r.text) << r.level;
    }
    g.Initialize(2);
    // Initialize stores the wait of its level, and the move time used for one leg of the cycle. It
    // also raises isSequenceMod, which asks for the sequence to be built when the next cycle
    // starts.
    EXPECT_FLOAT_EQ(g.setWaitTime_seq, 8.0f);
    EXPECT_FLOAT_EQ(g.setMoveTime, 3.5f);
    EXPECT_TRUE(g.isSequenceMod);
}

TEST(StageGimmick, BaseHasNoParameterText) {
    Runtime rt;
    auto& g = rt.scene().CreateObject("base").AddComponent<StageBase>();
    EXPECT_EQ(g.GetParam(3), "");
    // The base class still records the level, although it has no text to show for it.
    g.LevelUp(4);
    EXPECT_EQ(g.GetState(), std::make_pair(0, 4));
}

TEST(StageGimmick, LevelZeroLeavesEveryGimmickIdleAndLevelUpFollowsTheLevel) {
    Runtime rt;
    SceneObject& o = rt.scene().CreateObject("gimmicks");
    auto& i1 = o.AddComponent<StageCont_Island1>();
    auto& i3 = o.AddComponent<StageCont_Island3>();
    i1.Initialize(0);
    i3.Initialize(0);
    EXPECT_FALSE(i1.isActive);
    EXPECT_FALSE(i3.isActive);
    EXPECT_EQ(i1.level, 0);
    EXPECT_FLOAT_EQ(i3.setMoveTime, 0.0f);  // nothing else set at level 0
    i1.LevelUp(3);
    EXPECT_TRUE(i1.isActive);
    // Level 0 closes the gimmick through LevelUp just as it does through Initialize.
    i1.LevelUp(0);
    EXPECT_FALSE(i1.isActive);
}

// ---- island 1 -----------------------------------------------------------------------------------------

TEST(StageGimmick, IslandOneMovesItsGroupsOppositeAndSwingsTheRotor) {
    Runtime rt;
    StageCont_Island1* g = nullptr;
    StageElement_Island1 *up = nullptr, *down = nullptr;
    SceneObject* rotor = nullptr;
    rt.LoadScene([&](Scene& s) {
        SceneObject& root = s.CreateObject("island1");
        SceneObject& a = s.CreateObject("a", &root);
        a.transform().SetLocalPosition({1.0f, 5.0f, 0.0f});
        up = &a.AddComponent<StageElement_Island1>();
        SceneObject& b = s.CreateObject("b", &root);
        b.transform().SetLocalPosition({-1.0f, 5.0f, 0.0f});
        down = &b.AddComponent<StageElement_Island1>();
        rotor = &s.CreateObject("rotor", &root);
        g = &root.AddComponent<StageCont_Island1>();
        // Equal initial and maximum speeds give a speed of 1 at any level, so the timer reads
        // directly as the phase in radians.
        SetCurve(*g, 1.0f, 1.0f, 1.0f);
        g->moveDeltaY = 2.0f;
        g->target_group1 = {up};
        g->target_group2 = {down};
        g->trans_rotateObject = rotor;
    });

    // Idle: nothing moves.
    rt.Step(0.25f);
    // The island has no level yet, so even its timer must stand still. Otherwise it would start in
    // the middle of its swing once opened.
    EXPECT_FLOAT_EQ(g->timer, 0.0f);
    EXPECT_EQ(up->transform().localPosition(), glm::vec3(1.0f, 5.0f, 0.0f));

    g->Initialize(1);  // one radian per second
    const float pi = std::numbers::pi_v<float>;
    const int frames = 64;
    for (int i = 0; i < frames; ++i) rt.Step(pi / frames);
    // The heights checked here fit rest ± moveDeltaY x (1 - cos t). At t = pi that is 5 ± 2 x 2,
    // so 9 and 1, the far end of the swing.
    EXPECT_NEAR(g->timer, pi, 1e-5f);
    EXPECT_NEAR(up->transform().localPosition().y, 9.0f, 1e-4f);    // rest + 2 x moveDeltaY
    EXPECT_NEAR(down->transform().localPosition().y, 1.0f, 1e-4f);  // rest - 2 x moveDeltaY
    EXPECT_FLOAT_EQ(up->transform().localPosition().x, 1.0f);
    EXPECT_NEAR(YawDegrees(rotor->transform().localRotation()), 90.0f, 1e-3f);

    // A quarter turn further: c = 0, the groups halfway, the rotor straight.
    for (int i = 0; i < frames / 2; ++i) rt.Step(pi / frames);
    // At t = 1.5 pi the cosine is 0, giving 5 ± 2. The groups move fastest here, so rounding in
    // the timer shows up directly in the position, and the tolerances are wider than at the
    // turning point above.
    EXPECT_NEAR(up->transform().localPosition().y, 7.0f, 1e-3f);
    EXPECT_NEAR(down->transform().localPosition().y, 3.0f, 1e-3f);
    EXPECT_NEAR(YawDegrees(rotor->transform().localRotation()), 0.0f, 1e-2f);

    // Inactive again: the phase stops where it stands.
    g->LevelUp(0);
    // Taken after LevelUp, so the check covers just the step that follows.
    const float t = g->timer;
    rt.Step(0.5f);
    EXPECT_FLOAT_EQ(g->timer, t);
}

// ---- island 2 -----------------------------------------------------------------------------------------

TEST(StageGimmick, IslandTwoTurnsAboutZAndWrapsToZero) {
    Runtime rt;
    StageCont_Island2* g = nullptr;
    SceneObject* part = nullptr;
    rt.LoadScene([&](Scene& s) {
        part = &s.CreateObject("part");
        part->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        g = &s.CreateObject("island2").AddComponent<StageCont_Island2>();
        // 100 degrees per second at any level, which makes each row's turn its delta x 100.
        SetCurve(*g, 100.0f, 100.0f, 1.0f);
        g->target_rotate = part;
    });
    g->Initialize(1);
    struct Row {
        float angleBefore;
        float delta;
        float angleAfter;
    };
    const Row rows[] = {
        {0.0f, 0.25f, 25.0f},      // from z = 0 on its first active frame
        {359.5f, 0.01f, 0.0f},     // 360.5 wraps to 0, the excess is dropped
        {350.0f, 0.1f, 0.0f},      // exactly 360 wraps too
        {100.0f, 0.125f, 112.5f},  // ordinary turn
    };
    for (const Row& r : rows) {
        // A row starting at 0 leaves setAngle alone, so the first row checks the angle the gimmick
        // takes from the part by itself. The other rows overwrite the angle to place it close to
        // the wrap or in mid-range.
        if (r.angleBefore != 0.0f) g->setAngle = r.angleBefore;
        rt.Step(r.delta);
        EXPECT_NEAR(g->setAngle, r.angleAfter, 1e-3f) << r.angleBefore;
        EXPECT_NEAR(g->setRotation.z, r.angleAfter, 1e-3f);
        EXPECT_NEAR(g->setRotation.y, 30.0f, 1e-3f);  // the part's own angles taken on the first frame
        glm::vec3 e = part->transform().localEulerAngles();
        EXPECT_NEAR(e.y, 30.0f, 1e-2f);
        // Angles read back from a rotation can come out just below 360 when they mean 0. Folding
        // those to about 0 lets the wrapped rows compare with 0.
        const float z = e.z >= 359.99f ? e.z - 360.0f : e.z;
        EXPECT_NEAR(z, r.angleAfter, 1e-2f);
    }
}

TEST(StageGimmick, IslandTwoLevelUpChangesTheSpeedWithoutAJump) {
    Runtime rt;
    StageCont_Island2* g = nullptr;
    rt.LoadScene([&](Scene& s) {
        g = &s.CreateObject("island2").AddComponent<StageCont_Island2>();
        SetCurve(*g, 10.0f, 30.0f, 0.5f);
        g->target_rotate = &s.CreateObject("part");
    });
    g->Initialize(1);
    rt.Step(1.0f / 4.0f);
    EXPECT_FLOAT_EQ(g->setAngle, 2.5f);
    g->LevelUp(2);  // 30 - 20 x 0.5 = 20
    rt.Step(1.0f / 4.0f);
    // 2.5 + 20 x 0.25 = 7.5: the new speed applies from the angle already reached. Working the
    // angle out again from the whole 0.5 s at 20 would give 10, a visible jump.
    EXPECT_FLOAT_EQ(g->setAngle, 7.5f);
}

// ---- island 3 -----------------------------------------------------------------------------------------

namespace {

// Island 3 with its wall, stage and slider in a scene of its own. It stays idle until a test calls
// Initialize. The pointers lead into the scene that rt runs.
struct Island3 {
    Runtime rt;
    StageCont_Island3* g = nullptr;
    SceneObject *wall = nullptr, *stage = nullptr, *slider = nullptr;

    explicit Island3(float waitInitial, float waitMax = -1.0f) {
        rt.LoadScene([&](Scene& s) {
            SceneObject& root = s.CreateObject("island3");
            wall = &s.CreateObject("wall", &root);
            stage = &s.CreateObject("stage", &root);
            slider = &s.CreateObject("slider", &root);
            // The wall and slider rest away from 0, so the checks show that the deltas are added
            // to the rest position: the wall rises to 1 + 4 = 5 and the slider goes out to 2 + 6 =
            // 8.
            wall->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            slider->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
            g = &root.AddComponent<StageCont_Island3>();
            g->obj_stage = stage;
            g->obj_stageWall = wall;
            g->obj_slider = slider;
            g->waitTime_initial = waitInitial;
            // A negative waitMax means the same wait at every level; 0 is a real value. With the
            // rate of 0.5, waits of 4 and 2 give 2 + 2 x 0.5 = 3 s at level 2.
            g->waitTime_lvMax = waitMax < 0.0f ? waitInitial : waitMax;
            g->levelUpRate = 0.5f;
            g->moveDeltaY_wall = 4.0f;
            g->moveDeltaY_mainStage = 3.0f;
            g->moveDeltaX_slider = 6.0f;
        });
    }
    // Frames of 0.25 s until the cycle starts; returns the frames it took.
    int StepUntilMoving(int maxFrames = 1000) {
        // The state is read after each step, so the count includes the frame in which the cycle
        // starts, and that frame has already run 0.25 s of it. Called while a cycle is running, it
        // steps once and returns 1. It returns -1 if nothing starts within maxFrames.
        for (int i = 1; i <= maxFrames; ++i) {
            rt.Step(0.25f);
            if (g->isMovingNow) return i;
        }
        return -1;
    }
    float WallY() const { return wall->transform().localPosition().y; }
    float StageY() const { return stage->transform().localPosition().y; }
    float SliderX() const { return slider->transform().localPosition().x; }
};

}  // namespace

// The cycle is five legs of 3.5 s and a pause of 0.5 s: wall up, stage up, slider out, pause,
// stage down with the slider back, wall down. That makes 5 x 3.5 + 0.5 = 18 s.
TEST(StageGimmick, IslandThreeWaitsThenRunsItsEighteenSecondCycle) {
    Island3 w(2.0f);
    w.g->Initialize(1);
    ASSERT_EQ(w.StepUntilMoving(), 8);  // 8 x 0.25 s reaches the wait of 2 s
    // The cycle's first 0.25 s ran in the frame it started. Rows: cycle time, wall y (-1: mid-ease, not
    // checked), stage y, slider x, stage yaw.
    struct Row {
        float at;
        float wall, stage, slider, yaw;
    };
    const Row rows[] = {
        {1.75f, -1.0f, 0.0f, 2.0f, 180.0f},  // halfway through the first turn (linear)
        {3.5f, 5.0f, 0.0f, 2.0f, 0.0f},      // wall up, one full turn
        {7.0f, 5.0f, 3.0f, 2.0f, 0.0f},      // stage up, second full turn
        {10.5f, 5.0f, 3.0f, 8.0f, 0.0f},     // slider out
        {11.0f, 5.0f, 3.0f, 8.0f, 0.0f},     // the pause
        {14.5f, 5.0f, 0.0f, 2.0f, 0.0f},     // stage down with the slider back
        {17.75f, -1.0f, 0.0f, 2.0f, 0.0f},   // the wall sinking
    };
    // Starts at 0.25 because StepUntilMoving has already played that much. Row times must rise and
    // be multiples of 0.25, since the loop only steps forward and has to land on them exactly.
    float t = 0.25f;
    for (const Row& r : rows) {
        while (t < r.at) {
            w.rt.Step(0.25f);
            t += 0.25f;
        }
        EXPECT_TRUE(w.g->isMovingNow) << r.at;
        if (r.wall >= 0.0f) {
            EXPECT_NEAR(w.WallY(), r.wall, 1e-4f) << r.at;
        }
        EXPECT_NEAR(w.StageY(), r.stage, 1e-4f) << r.at;
        EXPECT_NEAR(w.SliderX(), r.slider, 1e-4f) << r.at;
        // The absolute value is compared because the half turn at 1.75 s may read as 180 or -180.
        EXPECT_NEAR(std::abs(YawDegrees(w.stage->transform().localRotation())), r.yaw, 0.05f) << r.at;
    }
    w.rt.Step(0.25f);  // 18 s: the sequence completes
    EXPECT_FALSE(w.g->isMovingNow);
    // The timer goes back to zero on completion, so the next wait runs its full length instead of
    // carrying time over.
    EXPECT_FLOAT_EQ(w.g->timer, 0.0f);
    EXPECT_NEAR(w.WallY(), 1.0f, 1e-4f);
    EXPECT_TRUE(w.g->seq_moveStage.IsActive());  // kept after completing

    // The next wait starts from zero; the stored sequence is restarted, not rebuilt.
    auto node = w.g->seq_moveStage.Node();
    EXPECT_EQ(w.StepUntilMoving(), 8);
    EXPECT_EQ(w.g->seq_moveStage.Node(), node);
    // 0.25 s from the starting frame plus 13 x 0.25 s makes 3.5 s, the end of the wall's rise.
    for (int i = 0; i < 13; ++i) w.rt.Step(0.25f);  // 3.5 s into the second run
    EXPECT_NEAR(w.WallY(), 5.0f, 1e-4f);
}

TEST(StageGimmick, IslandThreeLevelUpDuringACycleFinishesItThenWaitsTheNewTime) {
    Island3 w(4.0f, 2.0f);  // wait 4 s at level 1, 3 s at level 2
    w.g->Initialize(1);
    ASSERT_EQ(w.StepUntilMoving(), 16);
    // Kept so the old sequence can still be asked about after the island has replaced it with
    // another.
    auto first = w.g->seq_moveStage.Node();
    for (int i = 0; i < 20; ++i) w.rt.Step(0.25f);  // 5.25 s into the cycle
    w.g->LevelUp(2);
    EXPECT_FLOAT_EQ(w.g->setWaitTime_seq, 3.0f);
    int frames = 0;
    // The frame limit ends the loop if the cycle never completes, and the count below then fails.
    while (w.g->isMovingNow && frames < 200) {
        w.rt.Step(0.25f);
        ++frames;
    }
    // 18 - 5.25 = 12.75 s remain, and 12.75 / 0.25 = 51 frames. A level-up that touched the
    // running cycle would change this count.
    EXPECT_EQ(frames, 51);  // the rest of the 18 s, unchanged
    EXPECT_NEAR(w.WallY(), 1.0f, 1e-4f);
    EXPECT_EQ(w.StepUntilMoving(), 12);  // 3 s from zero
    EXPECT_NE(w.g->seq_moveStage.Node(), first);  // a new sequence for the new parameters
    // The flag is cleared once the rebuilt sequence is in use, so later cycles can restart it.
    EXPECT_FALSE(w.g->isSequenceMod);
    EXPECT_FALSE(first->Active());
}

TEST(StageGimmick, IslandThreeWithNoWaitStartsAgainAtTheNextStep) {
    Island3 w(0.0f);
    w.g->Initialize(1);
    EXPECT_EQ(w.StepUntilMoving(), 1);
    // Counts the starting step, which already played 0.25 s, so the full cycle comes to 18 / 0.25
    // = 72.
    int frames = 1;
    while (w.g->isMovingNow) {
        w.rt.Step(0.25f);
        ++frames;
    }
    EXPECT_EQ(frames, 72);
    // The step that completes a cycle leaves isMovingNow false, even with no wait; the following
    // step starts the next one.
    w.rt.Step(0.25f);
    EXPECT_TRUE(w.g->isMovingNow);
}

TEST(StageGimmick, ClosedIslandThreeStaysStill) {
    // With a wait of 0 an open island would move on the first step, so only level 0 can hold it
    // still through the 40 steps (10 s).
    Island3 w(0.0f);
    w.g->Initialize(0);
    EXPECT_EQ(w.StepUntilMoving(40), -1);
    EXPECT_FLOAT_EQ(w.WallY(), 1.0f);
    EXPECT_FALSE(w.g->seq_moveStage.IsActive());
}

// ---- islands 4 and 5 ----------------------------------------------------------------------------------

TEST(StageGimmick, IslandsFourAndFiveStartTheirAnimationsAndDriveTheirForceAreas) {
    Runtime rt;
    StageCont_Island4* i4 = nullptr;
    StageCont_Island5* i5 = nullptr;
    ForceArea *f4 = nullptr, *f5a = nullptr, *f5b = nullptr;
    TweenAnimation *a4 = nullptr, *a5 = nullptr;
    SceneObject *mover4 = nullptr, *mover5 = nullptr;
    rt.LoadScene([&](Scene& s) {
        mover4 = &s.CreateObject("mover4");
        a4 = &mover4->AddComponent<TweenAnimation>();
        a4->type = TweenAnimation::Type::LocalMove;
        // Relative to a start at 0, the mover runs to z = 4 in 1 s and back in the next, without
        // end.
        a4->endValue = {0.0f, 0.0f, 4.0f};
        a4->isRelative = true;
        a4->duration = 1.0f;
        a4->ease = Ease::Linear;
        a4->loops = -1;
        a4->loopType = LoopType::Yoyo;
        mover5 = &s.CreateObject("mover5");
        a5 = &mover5->AddComponent<TweenAnimation>();
        a5->type = TweenAnimation::Type::LocalRotate;
        // One full turn in 2 s, or 180 degrees per second, so 0.5 s gives the 90 degrees checked
        // below.
        a5->endValue = {0.0f, 360.0f, 0.0f};
        a5->isRelative = true;
        a5->duration = 2.0f;
        a5->ease = Ease::Linear;
        a5->loops = -1;
        f4 = &s.CreateObject("f4").AddComponent<ForceArea>();
        f5a = &s.CreateObject("f5a").AddComponent<ForceArea>();
        f5b = &s.CreateObject("f5b").AddComponent<ForceArea>();
        i4 = &s.CreateObject("island4").AddComponent<StageCont_Island4>();
        i5 = &s.CreateObject("island5").AddComponent<StageCont_Island5>();
        SetCurve(*i4, 1.0f, 3.0f, 0.9f);
        SetCurve(*i5, 1.0f, 3.0f, 0.9f);
        i4->activeAnims = {a4};
        i4->mForceArea = f4;
        i5->activeAnims = {a5};
        i5->mForceAreas = {f5a, f5b};
    });

    // Closed: nothing plays and the force areas keep their construction speed.
    i4->Initialize(0);
    i5->Initialize(0);
    rt.Step(0.5f);
    // No tween is even built while the island is closed; building waits for the first Play.
    EXPECT_FALSE(a4->IsBuilt());
    EXPECT_FLOAT_EQ(f4->setSpeedRate, 2.0f);
    EXPECT_FLOAT_EQ(f5a->setSpeedRate, 2.0f);
    EXPECT_EQ(mover4->transform().localPosition(), glm::vec3(0.0f));

    // A level-up alone drives the areas but starts no animation.
    i4->LevelUp(2);
    EXPECT_FLOAT_EQ(f4->setSpeedRate, 1.2f);
    EXPECT_FALSE(a4->IsBuilt());

    i4->Initialize(1);
    i5->Initialize(3);
    EXPECT_TRUE(i4->isActive);
    EXPECT_FLOAT_EQ(f4->setSpeedRate, 1.0f);
    // Island 5 hands its speed to each of its areas. Level 3 on this curve is 1.38, the same value
    // as in the speed table above.
    EXPECT_FLOAT_EQ(f5a->setSpeedRate, 1.38f);
    EXPECT_FLOAT_EQ(f5b->setSpeedRate, 1.38f);
    EXPECT_TRUE(a4->IsPlaying());
    EXPECT_TRUE(a5->IsPlaying());
    rt.Step(0.25f);
    rt.Step(0.25f);
    EXPECT_NEAR(mover4->transform().localPosition().z, 2.0f, 1e-4f);
    EXPECT_NEAR(std::abs(YawDegrees(mover5->transform().localRotation())), 90.0f, 1e-2f);
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);  // 1.5 s: on its way back
    EXPECT_NEAR(mover4->transform().localPosition().z, 2.0f, 1e-3f);

    // Playing again (the island opened again) does not restart a running animation.
    i4->Initialize(1);
    rt.Step(0.25f);
    // 1.75 s in all: the way back has run for 0.75 s, so z = 4 - 4 x 0.75 = 1.
    EXPECT_NEAR(mover4->transform().localPosition().z, 1.0f, 1e-3f);

    i5->LevelUp(5);
    EXPECT_FLOAT_EQ(f5b->setSpeedRate, 1.6878f);
}

TEST(StageGimmick, PreparedSequenceIsBuiltForItsTargetOnce) {
    Runtime rt;
    TweenAnimation* anim = nullptr;
    SceneObject* target = nullptr;
    int builds = 0;
    rt.LoadScene([&](Scene& s) {
        target = &s.CreateObject("target");
        anim = &s.CreateObject("anim").AddComponent<TweenAnimation>();
        // The target is a separate object from the one holding the animation, so the movement must
        // show on the target.
        anim->target = target;
        anim->buildSequence = [&](SceneObject& t) {
            ++builds;
            // The tween's getter and setter run in later steps, long after this call has returned.
            // They therefore hold their own copies of the Ref and not the parameter t.
            Ref<SceneObject> ref(&t);
            Sequence seq = Tweens::NewSequence();
            seq.Append(Tweens::To<float>([ref] { return ref->transform().localPosition().x; },
                                         [ref](float x) { ref->transform().SetLocalPosition({x, 0.0f, 0.0f}); }, 3.0f,
                                         1.0f)
                           .SetEase(Ease::Linear));
            return seq;
        };
    });
    anim->Play();
    // The second Play finds the sequence already built and must not call buildSequence again; a
    // second build would raise the count to 2.
    anim->Play();
    EXPECT_EQ(builds, 1);
    rt.Step(0.25f);
    // Linear from 0 to 3 in 1 s, so 0.25 s gives 0.75.
    EXPECT_NEAR(target->transform().localPosition().x, 0.75f, 1e-5f);
}
