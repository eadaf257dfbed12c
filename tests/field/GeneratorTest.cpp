/*
 * Steps a generator with chosen frame times and checks when it spawns, what the balls are worth
 * and how its pool, gauge, handle and looks behave. Most tests start with StartTwo and then call
 * Initialize with an interval, value and chance of their own, which also sets the timer back to
 * zero. A very short interval gives one ball per frame, and a very long one or a closed generator
 * stops spawning while balls change state. Spawns are counted from the pool: a ball is in play
 * unless its state is NotUse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BallTestKit.h"
#include "engine/physics/Collider.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace {

class GeneratorTest : public balltest::FieldScene {
protected:
    // A new game with generator 1 (open) and generator 2 (closed).
    void StartTwo() {
        Start([&](Scene& s) {
            gen = &AddGenerator(s, 1);
            gen2 = &AddGenerator(s, 2, glm::vec3(5.0f, 10.0f, 0.0f));
        });
        // A failed ASSERT in a helper leaves only the helper, and the test body goes on.
        ASSERT_EQ(gen->currentState(), BallGenerator::state::Generating);
    }
    // Balls launched so far: nothing in these scenes takes a ball back.
    int Spawns() const {
        // Either pointer may be null, as a test may build a single generator. The count falls when
        // a ball returns to the pool, so it equals the launches only while none does.
        int n = 0;
        for (const BallGenerator* g : {gen, gen2})
            if (g) n += static_cast<int>(g->list_ballCont.size()) - CountInState(*g, BallCont::state::NotUse);
        return n;
    }
    // Frames until the next spawn (at most `limit`), counting the spawning frame.
    int FramesToSpawn(float delta, int limit = 100) {
        // Gives -1 when the limit runs out, which makes the caller's comparison fail instead of
        // looping on. With 0.25 s frames and an interval of 5 s the result is 20.
        const int before = Spawns();
        for (int n = 1; n <= limit; ++n) {
            Frame(delta);
            if (Spawns() > before) return n;
        }
        return -1;
    }
    int CountInState(const BallGenerator& g, BallCont::state st) const {
        int n = 0;
        for (const auto& b : g.list_ballCont)
            if (b && b->currentState() == st) ++n;
        return n;
    }

    BallGenerator* gen = nullptr;
    BallGenerator* gen2 = nullptr;
};

}  // namespace

// ---- spawn timing ------------------------------------------------------------------------------------------

struct TimingRow {
    const char* name;
    float delta;
    float booster;  // 1: off
    int framesToFirst;
    int framesToSecond;
};

class GeneratorSpawnTiming : public GeneratorTest, public ::testing::WithParamInterface<TimingRow> {};

// The gauge is timer / interval x booster rate, and the ball leaves when it reaches 1. With a
// booster of 2, ten frames of 0.25 s are enough: 2.5 / 5 x 2 = 1.
TEST_P(GeneratorSpawnTiming, FirstFrameReachingTheIntervalSpawnsAndTheNextIntervalStartsFromZero) {
    const TimingRow row = GetParam();
    StartTwo();
    if (row.booster != 1.0f) {
        // Rate and end time are set before the state change that puts them to use.
        boosters->setRate_ballGene = row.booster;
        boosters->endTime_ballGene = 1000;
        boosters->BoostStateChange_BallGenerator(true);
    }
    gen->Initialize(true, 5.0f, 1, 0);
    // Drops the values from the start-up frames, so that the last one comes from the frames
    // counted below.
    hooks.fills.clear();

    EXPECT_EQ(FramesToSpawn(row.delta), row.framesToFirst);
    // The value is not capped: 17 frames of 0.3 s give 5.1 / 5 = 1.02.
    EXPECT_GE(hooks.fills.back(), 1.0f);  // the gauge reads full in the spawning frame
    // This check shows that the excess is dropped. The frame count alone would not: with 0.1 s
    // carried over, 16 more frames would reach only 4.9 s, and the second spawn would again take
    // 17.
    EXPECT_FLOAT_EQ(gen->timer, 0.0f);
    EXPECT_EQ(FramesToSpawn(row.delta), row.framesToSecond);
}

INSTANTIATE_TEST_SUITE_P(Interval5s, GeneratorSpawnTiming,
                         ::testing::Values(TimingRow{"QuarterSecondFrames", 0.25f, 1.0f, 20, 20},
                                           // 17 frames make 5.1 s: the extra 0.1 s is dropped.
                                           TimingRow{"ExcessDropped", 0.3f, 1.0f, 17, 17},
                                           TimingRow{"GenerationBooster2", 0.25f, 2.0f, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, ASpawnPlaysTheGeneratorsOwnEffectUnforced) {
    SoundManager* sound = nullptr;
    Start([&](Scene& s) {
        // The sound row has the same number as the generator, which is how the last check
        // recognizes the generator's own effect.
        db->mSO_SoundData->SoundData_SE.push_back({2, "spawn 2", ClipRef{2}, 1.0f});
        gen = &AddGenerator(s, 2);
        sound = &s.CreateObject("SoundManager").AddComponent<SoundManager>();
    });
    // A new game leaves generator 2 closed, so it is opened here; at this interval each 0.25 s
    // frame spawns.
    gen->Initialize(true, 0.25f, 1, 0);
    sound->isSEPlayed = true;  // unforced: dropped inside the window
    Frame(0.25f);
    ASSERT_EQ(Spawns(), 1);
    // The ball was launched, yet no clip was set: a blocked sound does not hold back the spawn.
    EXPECT_EQ(sound->SEsources[0]->clip(), engine::AudioSource::kNoClip);
    // Opens the sound window again by hand rather than waiting for it to run out.
    sound->isSEPlayed = false;
    sound->timer = 0.0f;
    Frame(0.25f);
    ASSERT_EQ(Spawns(), 2);
    EXPECT_EQ(sound->SEsources[0]->clip(), 2);
}

TEST_F(GeneratorTest, AFrameCoveringTwoIntervalsSpawnsOneBallAndDropsTheRest) {
    StartTwo();
    // Raises the frame time limit so that the 12 s frame below is not shortened.
    Time::SetMaximumDeltaTime(30.0f);
    gen->Initialize(true, 5.0f, 1, 0);
    Frame(12.0f);
    EXPECT_EQ(Spawns(), 1);
    EXPECT_EQ(gen->list_ballCont.size(), 1u);
    // The timer restarted at zero, so 4.9 s stays below the interval and the next 0.2 s completes
    // it.
    Frame(4.9f);  // the 7 s beyond the first interval did not count
    EXPECT_EQ(Spawns(), 1);
    Frame(0.2f);
    EXPECT_EQ(Spawns(), 2);
}

TEST_F(GeneratorTest, TimeScaleZeroHoldsTheProgress) {
    StartTwo();
    gen->Initialize(true, 5.0f, 1, 0);
    Time::SetTimeScale(0.0f);
    // 20 s of unscaled time, four intervals long, must leave the timer untouched.
    Frames(400, 0.05f);
    EXPECT_EQ(Spawns(), 0);
    EXPECT_FLOAT_EQ(gen->timer, 0.0f);
    EXPECT_FLOAT_EQ(gen->timeRate, 0.0f);
}

TEST_F(GeneratorTest, SwitchingTheBoosterOnMidIntervalRaisesTheWholeProgressAtOnce) {
    StartTwo();
    gen->Initialize(true, 5.0f, 1, 0);
    Frames(11, 0.25f);
    ASSERT_FLOAT_EQ(gen->timer, 2.75f);
    boosters->setRate_ballGene = 2.0f;
    boosters->endTime_ballGene = 100;
    boosters->BoostStateChange_BallGenerator(true);
    // The rate multiplies all the progress made so far, not just the time after the switch: 3 / 5
    // x 2 = 1.2. Without the booster the gauge would read 0.6 and no ball would leave.
    Frame(0.25f);  // timer 3 of 5 with rate 2
    EXPECT_FLOAT_EQ(hooks.fills.back(), 1.2f);
    EXPECT_EQ(Spawns(), 1);
}

TEST_F(GeneratorTest, ClosedGeneratorSpawnsNothingAndKeepsItsParameters) {
    StartTwo();
    gen2->Initialize(false, -1.0f, -1, 0);
    // 12.5 s, more than two intervals of the 5 s it still holds.
    Frames(50, 0.25f);
    EXPECT_EQ(gen2->currentState(), BallGenerator::state::Idling);
    EXPECT_TRUE(gen2->list_ballCont.empty());
    EXPECT_FLOAT_EQ(gen2->duration_time, 5.0f);  // the constructor's
    EXPECT_EQ(gen2->value_ball(), 0);
    EXPECT_TRUE(gen2->obj_islandLocked->activeSelf());
    EXPECT_FALSE(gen->obj_islandLocked->activeSelf());
}

// ---- special balls -----------------------------------------------------------------------------------------

struct ChanceRow {
    // The bounds are exact for chances that cannot vary. At 30 the expected number is 30 with a
    // standard deviation of about 4.6, so 15 to 45 leaves a little over three deviations on each
    // side.
    const char* name;
    int chance;
    int minSpecial;  // of 100 spawns
    int maxSpecial;
};

class GeneratorChance : public GeneratorTest, public ::testing::WithParamInterface<ChanceRow> {};

TEST_P(GeneratorChance, TheRollBelowTheChanceMakesASpecialBallOfDoubleValue) {
    const ChanceRow row = GetParam();
    StartTwo();
    gen->Initialize(true, 0.01f, 7, row.chance);  // one spawn per frame
    int special = 0;
    for (int i = 0; i < 100; ++i) {
        Frame();
        const BallCont& newest = *gen->list_ballCont.back();  // no ball returns in this test: each spawn is new
        // The roll is a whole number from 0 to 99 and is compared with "less than", so a chance of
        // 0 or below never hits and 100 or more always does.
        ASSERT_GE(gen->randomNum, 0);
        ASSERT_LE(gen->randomNum, 99);
        EXPECT_EQ(newest.isSPBall, gen->randomNum < row.chance);
        EXPECT_EQ(newest.ballValue, newest.isSPBall ? 14 : 7);
        EXPECT_EQ(newest.ballIndex, 1);
        if (newest.isSPBall) ++special;
    }
    ASSERT_EQ(gen->list_ballCont.size(), 100u);
    EXPECT_GE(special, row.minSpecial);
    EXPECT_LE(special, row.maxSpecial);
}

INSTANTIATE_TEST_SUITE_P(Chances, GeneratorChance,
                         ::testing::Values(ChanceRow{"Zero", 0, 0, 0}, ChanceRow{"Negative", -1, 0, 0},
                                           ChanceRow{"Hundred", 100, 100, 100}, ChanceRow{"Above", 150, 100, 100},
                                           ChanceRow{"Thirty", 30, 15, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- level-ups ---------------------------------------------------------------------------------------------

TEST_F(GeneratorTest, ValueLevelUpSetsEveryPooledBallToThePlainNewValue) {
    // With a chance of 100 all three balls are special and worth 14. One is sent back to the pool
    // and the others stay in play, so the level-up is checked on free and moving balls alike.
    StartTwo();
    gen->Initialize(true, 0.01f, 7, 100);
    Frames(3);
    // Initialize changes the generator's parameters but leaves existing balls as they are.
    gen->Initialize(true, 100.0f, 7, 100);  // no more spawns
    gen->list_ballCont[0]->NotActivate();
    Frames(60);  // back in the pool
    ASSERT_EQ(gen->list_ballCont[0]->currentState(), BallCont::state::NotUse);
    ASSERT_EQ(gen->list_ballCont[1]->ballValue, 14);

    // Level 3 of the value row: 7 x 2^2.
    generators->LevelUpCall(EnhanceContentsType::BallValue, GeneratorData{1, true, 1, 3, 1});

    EXPECT_EQ(gen->value_ball(), 28);
    for (const auto& b : gen->list_ballCont) EXPECT_EQ(b->ballValue, 28);  // the special one loses its doubling
    // Only the value is overwritten; the ball still counts as special.
    EXPECT_TRUE(gen->list_ballCont[1]->isSPBall);
    EXPECT_TRUE(gen->eff_enhance->isPlaying());
}

TEST_F(GeneratorTest, IntervalLevelUpKeepsTheRunningTimer) {
    StartTwo();
    gen->Initialize(true, 5.0f, 1, 0);
    Frames(8, 0.25f);  // 2 s
    generators->LevelUpCall(EnhanceContentsType::BallTime, GeneratorData{1, true, 2, 1, 1});  // 2.5 s
    EXPECT_FLOAT_EQ(gen->duration_time, 2.5f);
    EXPECT_FLOAT_EQ(gen->timer, 2.0f);
    EXPECT_EQ(FramesToSpawn(0.25f), 2);
}

// ---- pool --------------------------------------------------------------------------------------------------

TEST_F(GeneratorTest, PoolReusesOnlyFreeBallsAndNeverDestroysOne) {
    // A ball may be taken again only in state NotUse. NotActivate starts the removal, during which
    // the state still reads Playing, so the generator has to create a fourth ball meanwhile.
    StartTwo();
    gen->Initialize(true, 0.01f, 1, 0);
    Frames(3);
    ASSERT_EQ(gen->list_ballCont.size(), 3u);
    BallCont* first = gen->list_ballCont[0].get();
    EXPECT_EQ(first->object().parent(), pool);
    EXPECT_EQ(first->mesh->material(), gen->ballMaterial);
    first->NotActivate();

    Frame();  // during its removal second the ball is not taken
    ASSERT_EQ(gen->list_ballCont.size(), 4u);
    EXPECT_EQ(first->currentState(), BallCont::state::Playing);

    // Stops spawning while the removal runs out; otherwise the freed ball would be launched again
    // before it could be checked.
    gen->Initialize(true, 100.0f, 1, 0);
    Frames(50);
    ASSERT_EQ(first->currentState(), BallCont::state::NotUse);
    gen->Initialize(true, 0.01f, 1, 0);
    Frame();  // the first free ball in list order goes out again
    EXPECT_EQ(gen->list_ballCont.size(), 4u);
    EXPECT_EQ(first->currentState(), BallCont::state::Playing);
    // A reused ball starts from the initial point again, not from where it was removed.
    EXPECT_EQ(first->transform().position(), gen->ballInitialPoint->transform().position());
    // Four launched balls are still four children of the pool: the return and the reuse neither
    // destroyed nor added one.
    EXPECT_EQ(pool->childCount(), 4);
}

TEST_F(GeneratorTest, SpawnTurnsTheHandleHalfAroundItsZAxis) {
    StartTwo();
    gen->Initialize(true, 0.25f, 1, 0);
    Frame(0.25f);
    ASSERT_EQ(Spawns(), 1);
    // Closing prevents further spawns, which would turn the handle again during the 0.5 s below.
    // The turn already begun still finishes.
    gen->Initialize(false, -1.0f, -1, 0);
    Frames(25, 0.02f);  // 0.5 s
    // Turns the up vector instead of reading an angle, so 180 and -180 degrees count as the same
    // result.
    const glm::vec3 up = gen->obj_hundle->transform().localRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.y, -1.0f, 1e-4f);
}

// ---- gauge, opening, closing -------------------------------------------------------------------------------

TEST_F(GeneratorTest, ClosedAndOpenedAgainHoldsExactlyOneGauge) {
    StartTwo();
    EXPECT_EQ(hooks.GaugesHeld(), 1);  // generator 1 only
    ASSERT_TRUE(gen->mUI_gauge);
    gen->Initialize(true, 5.0f, 1, 0);
    // Opening a generator that is already open keeps its gauge and does not ask for a second one.
    EXPECT_EQ(hooks.gaugesHandedOut, 1);
    gen->Initialize(false, -1.0f, -1, 0);
    EXPECT_EQ(hooks.GaugesHeld(), 0);
    // The generator must also let go of its own handle when it gives the gauge back, so that the
    // next opening fetches a new one.
    EXPECT_FALSE(gen->mUI_gauge);
    gen->Initialize(true, 5.0f, 1, 0);
    EXPECT_EQ(hooks.GaugesHeld(), 1);
    EXPECT_TRUE(gen->mUI_gauge);
}

TEST_F(GeneratorTest, FirstOpenPlaysTheEffectThenOpensAfter200msOfGameTime) {
    // The values go in directly, not as levels. After 9 frames 0.18 s have passed and the island
    // is still locked; after 12 it is 0.24 s. Both points keep clear of exactly 0.2 s, where
    // rounding could decide.
    StartTwo();
    gen2->FirstOpen(2.0f, 5, 10);
    EXPECT_TRUE(gen2->eff_islandOpen->isPlaying());
    Frames(9, 0.02f);
    EXPECT_TRUE(gen2->obj_islandLocked->activeSelf());
    EXPECT_EQ(gen2->currentState(), BallGenerator::state::Idling);
    Frames(3, 0.02f);
    EXPECT_FALSE(gen2->obj_islandLocked->activeSelf());
    EXPECT_EQ(gen2->currentState(), BallGenerator::state::Generating);
    EXPECT_FLOAT_EQ(gen2->duration_time, 2.0f);
    EXPECT_EQ(gen2->value_ball(), 5);
    EXPECT_EQ(gen2->rate_criticalBall, 10);
}

TEST_F(GeneratorTest, ClosingLeavesTheBallsInPlayRollingAndPaying) {
    StartTwo();
    gen->Initialize(true, 0.01f, 4, 0);
    // One frame launches one ball before the generator closes.
    Frame();
    gen->Initialize(false, -1.0f, -1, 0);
    BallCont& ball = *gen->list_ballCont[0];
    SceneObject& gate = AddTrigger(rt.scene(), "Gate", DataBase::TAG_ballPass, glm::vec3(50.0f), glm::vec3(1.0f));
    gate.AddComponent<balltest::FakeGate>();
    Frames(5);
    EXPECT_EQ(ball.currentState(), BallCont::state::Playing);
    EXPECT_LT(ball.transform().position().y, gen->ballInitialPoint->transform().position().y);  // still falling
    const std::int64_t before = wallet->coin();
    // The entry is called by hand, and the coins are compared as a difference, so earlier income
    // does not count. The ball of value 4 pays 60, 15 times its value.
    ball.OnTriggerEnter(*gate.GetComponent<Collider>());
    EXPECT_EQ(wallet->coin() - before, 60);
}

// ---- design and size ---------------------------------------------------------------------------------------

TEST_F(GeneratorTest, DesignChangeReskinsEveryBallAndSizeChangeRescalesOnlyBallsInPlay) {
    // Brings three balls into three states: one back in the pool, one tapped and one in play. The
    // tap comes last with no frame after it, so that ball is still in EndAnim for all the checks.
    StartTwo();
    gen->Initialize(true, 0.01f, 1, 0);
    Frames(3);
    BallCont& free = *gen->list_ballCont[0];
    BallCont& tapped = *gen->list_ballCont[1];
    BallCont& playing = *gen->list_ballCont[2];
    gen->Initialize(false, -1.0f, -1, 0);
    free.NotActivate();
    Frames(60);
    tapped.OnClick();
    ASSERT_EQ(free.currentState(), BallCont::state::NotUse);
    ASSERT_EQ(tapped.currentState(), BallCont::state::EndAnim);

    loader->saveData_loaded->ballDesignIndex = 2;
    // Reads the design from the record, which therefore has to be changed first.
    generators->BallDesignUpdate();
    EXPECT_EQ(generators->selectBallMaterialIndex(), 2);
    EXPECT_EQ(gen->ballMaterial->color, glm::vec4(0.2f, 0.1f, 0.5f, 1.0f));  // design 2, generator 1
    EXPECT_EQ(gen->ballMesh[0]->material(), gen->ballMaterial);
    for (BallCont* b : {&free, &tapped, &playing}) {
        EXPECT_EQ(b->mesh->material(), gen->ballMaterial);
        EXPECT_EQ(b->particle_ballDelete->startColor(), gen->ballMaterial->color);
    }
    // The closed generator gets the new design too, though it has no balls.
    EXPECT_EQ(gen2->ballMaterial->color, glm::vec4(0.2f, 0.2f, 0.5f, 1.0f));

    upgrades->param_ballSizeRate = 2.0f;
    boosters->setRate_ballSize = 0.75f;
    boosters->endTime_ballSizeDown = 60;
    boosters->BoostStateChange_BallSize(true);
    // Upgrade and booster multiply: 2.0 x 0.75 = 1.5. The pooled and the tapped ball keep their
    // scale.
    EXPECT_EQ(playing.transform().localScale(), glm::vec3(1.5f));
    EXPECT_EQ(free.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(tapped.transform().localScale(), glm::vec3(1.0f));
    boosters->BoostStateChange_BallSize(false);
    // With the booster off, the upgrade's 2.0 is left.
    EXPECT_EQ(playing.transform().localScale(), glm::vec3(2.0f));
}
