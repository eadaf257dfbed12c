/*
 * Checks how the size, spin and removal of a spike group follow its level. Every test builds a
 * fresh world through Spike and calls Initialize with an island index and a level, which sets the
 * starting state. Some then step frames to watch the turn, or call LevelUp with a new size and a
 * flag that tells scaling from removal. Results are read from the child object's scale, active
 * flag and rotation and from the tween and effect of the component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GateIslandKit.h"
#include "engine/log/Log.h"
#include "field/SpikeCont.h"

using namespace engine;
using fieldkit::World;

namespace {

// The component sits on the root and the visible object is its child, so removal can switch off
// the child alone. The starting scale of 3 matches no computed size, so a scale still at 3 proves
// nothing was written.
struct Spike {
    World w;
    SpikeCont* spike = nullptr;
    SceneObject* obj = nullptr;
    explicit Spike(int levelMax = 4) {
        w.Load([&](Scene& s) {
            SceneObject& root = s.CreateObject("spikes");
            obj = &s.CreateObject("spike", &root);
            obj->transform().SetLocalScale(glm::vec3(3.0f));  // as the scene placed it
            spike = &root.AddComponent<SpikeCont>();
            spike->obj_spike = obj;
            spike->eff_levelup = &fieldkit::AddEffect(s, &root, "levelup");
        });
        // Every row gets the same maximum, so the island index a test picks doesn't matter. This
        // must happen before Initialize, which compares the level with the row.
        for (auto& row : w.db->mSO_WorldParameter->parameter_Spikes) row.levelMax = levelMax;
    }
    // Turns the local x axis by the object's rotation and reads its heading. The result wraps at
    // 180 degrees: a turn of 270 reads as -90, and a half turn may come out with either sign.
    float Yaw() const {
        glm::vec3 x = obj->transform().localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        return glm::degrees(std::atan2(-x.z, x.x));
    }
};

}  // namespace

namespace {

struct SpikeRow {
    int levelMax, level;
    bool shown, active, spinning;
    float scale;
};

class SpikeLevels : public ::testing::TestWithParam<SpikeRow> {};

}  // namespace

TEST_P(SpikeLevels, SizeSpinAndRemovalFollowTheLevel) {
    const SpikeRow row = GetParam();
    Spike s(row.levelMax);
    s.spike->Initialize(2, row.level);
    EXPECT_EQ(s.obj->activeSelf(), row.shown);
    EXPECT_EQ(s.spike->isActive, row.active);
    EXPECT_EQ(s.spike->tween_rorate.IsPlaying(), row.spinning);
    EXPECT_FLOAT_EQ(s.obj->transform().localScale().x, row.scale);
    EXPECT_FLOAT_EQ(s.obj->transform().localScale().z, row.scale);
    EXPECT_EQ(s.spike->islandIndex, row.level == 0 ? 0 : 2);
}

// Levels at, just below and far below the maximum, plus level 0. The last row works out as 1 -
// 0.125 x 10 = -0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, SpikeLevels,
    ::testing::Values(SpikeRow{4, 0, true, false, false, 3.0f},   // closed island: as the scene gave it
                      SpikeRow{4, 1, true, true, true, 1.0f},     // size 1 - 0.125 x 0
                      SpikeRow{4, 3, true, true, true, 0.75f},    // size 1 - 0.125 x 2
                      SpikeRow{4, 4, false, false, false, 3.0f},  // the row's maximum: removed, not scaled
                      SpikeRow{1, 1, false, false, false, 3.0f},  // levelMax 1: removed at once
                      SpikeRow{12, 11, true, true, true, -0.25f}));  // sizes are not clamped

TEST(SpikeSpin, OneFullTurnAboutTheVerticalEverySevenAndAHalfSeconds) {
    Spike s;
    s.spike->Initialize(1, 1);
    // Sixty frames make one turn, so 30 frames are 180 degrees, 45 are 270 and 75 are 450, which
    // reads as 90.
    const float dt = 7.5f / 60.0f;
    for (int i = 0; i < 30; ++i) s.w.Frame(dt);
    EXPECT_NEAR(std::abs(s.Yaw()), 180.0f, 0.05f);
    for (int i = 0; i < 15; ++i) s.w.Frame(dt);
    EXPECT_NEAR(s.Yaw(), -90.0f, 0.05f);  // three quarters (270 degrees): the turn runs the positive way
    for (int i = 0; i < 30; ++i) s.w.Frame(dt);
    EXPECT_NEAR(s.Yaw(), 90.0f, 0.05f);  // looped from the start angles: 1.25 turns
}

TEST(SpikeLevelUp, ScalesWhileActiveAndRemovesOnceAtTheMaximum) {
    Spike s;
    s.spike->Initialize(1, 1);
    s.w.Frame();
    // Stopped first, so that a playing effect afterwards can only come from LevelUp.
    s.spike->eff_levelup->Stop();
    s.spike->LevelUp(0.875f, true);
    EXPECT_FLOAT_EQ(s.obj->transform().localScale().y, 0.875f);
    EXPECT_TRUE(s.spike->eff_levelup->isPlaying());
    EXPECT_TRUE(s.spike->tween_rorate.IsPlaying());

    s.spike->eff_levelup->Stop();
    s.spike->LevelUp(-1.0f, false);
    EXPECT_FALSE(s.obj->activeSelf());
    EXPECT_FALSE(s.spike->isActive);
    EXPECT_FALSE(s.spike->tween_rorate.IsActive());
    EXPECT_TRUE(s.spike->eff_levelup->isPlaying());
    // The -1 passed with the removal is not applied: the scale stays at the last real size.
    EXPECT_FLOAT_EQ(s.obj->transform().localScale().y, 0.875f);

    // Already removed: nothing more happens.
    s.spike->eff_levelup->Stop();
    s.spike->LevelUp(-1.0f, false);
    EXPECT_FALSE(s.spike->eff_levelup->isPlaying());
}

// Level 0 leaves isActive false while the object is still shown, so even a removal request must
// neither hide it nor play the effect.
TEST(SpikeLevelUp, InactiveSpikesOfAClosedIslandAreLeftAlone) {
    Spike s;
    s.spike->Initialize(1, 0);
    s.spike->LevelUp(-1.0f, false);
    EXPECT_TRUE(s.obj->activeSelf());
    EXPECT_FALSE(s.spike->eff_levelup->isPlaying());
}

TEST(SpikeInit, MissingRowLeavesTheSpikesAsTheyAre) {
    Spike s;
    LogCapture log;
    s.spike->Initialize(9, 2);
    EXPECT_TRUE(log.Contains("ParameterSpike is none.. / index9"));
    EXPECT_TRUE(s.obj->activeSelf());
    EXPECT_FLOAT_EQ(s.obj->transform().localScale().x, 3.0f);
    EXPECT_FALSE(s.spike->tween_rorate.IsActive());
}
