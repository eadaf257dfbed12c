/*
 * Tests what a ball pays, when it leaves play and how it moves, in a scene with one ball, a paying
 * gate and a removal zone. A ball is launched with Initialize, then gets trigger contacts or a
 * tap, and the tests read the wallet, the shown coin texts and the ball's state. In the tests of
 * single contacts the trigger handler is called directly; the last test lets physics make the
 * contacts. Tables of rows cover the payout arithmetic, including order of multiplication,
 * truncation and saturation, and the speed cap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "BallTestKit.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"

using namespace engine;
using balltest::FakeGate;

namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Adds the ball and its two triggers to the shared scene. The pointers stay null until
// StartWithBall has run, so each test calls it before anything else.
class BallTest : public balltest::FieldScene {
protected:
    // The ball starts inactive, like one waiting in a pool, and Initialize activates it. The gate
    // and the zone stand at 50 and -50 on all three axes, far from each other, because the tests
    // hand over their colliders themselves and need no real overlap.
    void StartWithBall() {
        Start([&](Scene& s) {
            ballObject = &s.Instantiate(balltest::BallTemplate(), nullptr, "Ball");
            ball = ballObject->GetComponent<BallCont>();
            ballObject->SetActive(false);
            gateObject = &AddTrigger(s, "Gate", DataBase::TAG_ballPass, glm::vec3(50.0f), glm::vec3(1.0f));
            gate = &gateObject->AddComponent<FakeGate>();
            zone = &AddTrigger(s, "Zone", DataBase::TAG_ballDelete, glm::vec3(-50.0f), glm::vec3(1.0f));
        });
        // Counts wallet notifications, which lets a payout of 0 coins be told from no payout at
        // all.
        wallet->event_coinMod.AddListener([this] { ++coinEvents; });
    }
    Collider& GateCollider() { return *gateObject->GetComponent<Collider>(); }
    Collider& ZoneCollider() { return *zone->GetComponent<Collider>(); }

    SceneObject* ballObject = nullptr;
    BallCont* ball = nullptr;
    SceneObject* gateObject = nullptr;
    FakeGate* gate = nullptr;
    SceneObject* zone = nullptr;
    int coinEvents = 0;
};

}  // namespace

// ---- payouts -----------------------------------------------------------------------------------------------

struct GateRow {
    // One payout at a gate: the rates and launch value that go in, and the coins expected for a
    // single crossing.
    const char* name;
    float coinRate;    // param_coinRate
    float coinRateSP;  // param_coinRate_SP
    float gateRate;
    std::int64_t launchValue;
    bool special;
    float valueBooster;  // 0: off
    std::int64_t coins;
};

class BallGatePayout : public BallTest, public ::testing::WithParamInterface<GateRow> {};

// The coins are (C x (R x V)) x 15 in single precision with the fraction cut off, where C is the
// coin rate, R the gate's rate and V the ball's value. For a special ball, C is the special rate
// and V is doubled at launch.
TEST_P(BallGatePayout, PaysTheWrittenSinglePrecisionProductAndShowsItsText) {
    const GateRow row = GetParam();
    StartWithBall();
    upgrades->param_coinRate = row.coinRate;
    upgrades->param_coinRate_SP = row.coinRateSP;
    gate->rate = row.gateRate;
    // Rate and end time are set before the boost is switched on, and all of it before the launch,
    // so the ball is in play under the boost from its start.
    if (row.valueBooster > 0.0f) {
        boosters->setRate_ballValue = row.valueBooster;
        boosters->endTime_ballValueUp = 60;
        boosters->BoostStateChange_BallValue(true);
    }
    ball->Initialize(3, row.launchValue, row.special);
    // Only the difference is checked, so the result does not depend on what the wallet held
    // before.
    const std::int64_t before = wallet->coin();

    ball->OnTriggerEnter(GateCollider());

    EXPECT_EQ(wallet->coin() - before, row.coins);
    EXPECT_EQ(gate->asked, 1);
    EXPECT_EQ(coinEvents, 1);  // the wallet was called, also for 0 coins
    ASSERT_EQ(hooks.coinTexts.size(), 1u);
    EXPECT_EQ(hooks.coinTexts[0].target, "Gate");
    EXPECT_EQ(hooks.coinTexts[0].coins, row.coins);
    EXPECT_EQ(hooks.coinTexts[0].ballIndex, 3);
    EXPECT_EQ(ball->currentState(), BallCont::state::Playing);  // rolls on

    ball->OnTriggerEnter(GateCollider());  // the same gate again pays again
    // In the saturating row both payments are already the largest 64-bit number, so a plain sum
    // would overflow. The wallet has to stay at that maximum instead.
    EXPECT_EQ(wallet->coin() - before, engine::SaturatingAdd(row.coins, row.coins));
}

// "BelowOnePaysZero" makes 0.01 x 1 x 15 = 0.15, cut to 0. "ValueBoosterRate2" makes 1 x 2 x 15 =
// 30. "Saturates" multiplies 2^62 by 10 and 15, about 6.9e20, which is above the 64-bit maximum of
// about 9.2e18 and is held there.
INSTANTIATE_TEST_SUITE_P(
    Vectors, BallGatePayout,
    ::testing::Values(
        GateRow{"C1_R1_5_V3_T15", 1.0f, 1.0f, 1.5f, 3, false, 0.0f, 67},  // 67.5 truncated
        // (C x (R x V)) x T: other orders and double precision give 604993.
        GateRow{"WrittenOrder", 1.1f, 1.0f, 1.1f, 33333, false, 0.0f, 604994},
        GateRow{"BelowOnePaysZero", 1.0f, 1.0f, 0.01f, 1, false, 0.0f, 0},
        GateRow{"ValueBoosterRate2", 1.0f, 1.0f, 1.0f, 1, false, 2.0f, 30},
        // Launched with 7: value 14, paid at the special coin rate (the normal one is 3).
        GateRow{"SpecialBall", 3.0f, 2.0f, 1.0f, 7, true, 0.0f, 420},
        GateRow{"Saturates", 1.0f, 1.0f, 10.0f, std::int64_t{1} << 62, false, 0.0f, kMax64}),
    [](const auto& info) { return std::string(info.param.name); });

// One payout by tap. There is no gate rate, since no gate takes part.
struct TapRow {
    const char* name;
    float coinRate;
    float coinRateSP;
    std::int64_t launchValue;
    bool special;
    std::int64_t coins;
};

class BallTapPayout : public BallTest, public ::testing::WithParamInterface<TapRow> {};

// A tap pays (C x V) x 15 and shows no coin text. It also moves the ball to EndAnim, and that
// state is what makes a second tap pay nothing.
TEST_P(BallTapPayout, CashesInWithoutGateRateOrTextAndGoesBackToThePool) {
    const TapRow row = GetParam();
    StartWithBall();
    upgrades->param_coinRate = row.coinRate;
    upgrades->param_coinRate_SP = row.coinRateSP;
    ball->Initialize(1, row.launchValue, row.special);

    ball->OnClick();

    // The full balance is compared, so the wallet has to start at 0 in this scene.
    EXPECT_EQ(wallet->coin(), row.coins);
    EXPECT_TRUE(hooks.coinTexts.empty());
    EXPECT_EQ(ball->currentState(), BallCont::state::EndAnim);
    ball->OnClick();  // a second tap does nothing
    EXPECT_EQ(wallet->coin(), row.coins);
}

// The special ball launched with 7 is worth 14 and is paid at the special rate: 1.5 x 14 x 15 =
// 315. At the normal rate of 5 it would be 1050.
INSTANTIATE_TEST_SUITE_P(
    Vectors, BallTapPayout,
    ::testing::Values(TapRow{"C1_V3_T15", 1.0f, 1.0f, 3, false, 45},
                      // (C x V) x T; C x (V x T) gives 174.
                      TapRow{"WrittenOrder", 1.16f, 1.0f, 10, false, 173},
                      TapRow{"SpecialBall", 5.0f, 1.5f, 7, true, 315}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, SpecialBallDoublesItsValueSaturatingAndRunsItsEffect) {
    StartWithBall();
    ball->Initialize(2, 7, true);
    EXPECT_EQ(ball->ballValue, 14);
    EXPECT_TRUE(ball->isSPBall);
    EXPECT_TRUE(ball->particle_sp->isPlaying());
    // The launch value is 2^62, and doubled it would be 2^63, one more than the type can hold. It
    // is the smallest value that has to saturate.
    ball->Initialize(2, kMax64 / 2 + 1, true);
    EXPECT_EQ(ball->ballValue, kMax64);
    // The same ball is launched again as a normal one, which shows that neither the doubling nor
    // the effect carries over from the previous launch.
    ball->Initialize(2, 7, false);
    EXPECT_EQ(ball->ballValue, 7);
    EXPECT_FALSE(ball->isSPBall);
    EXPECT_FALSE(ball->particle_sp->isPlaying());
}

// ---- contacts and taps that do nothing ---------------------------------------------------------------------

TEST_F(BallTest, ContactsAndTapsOutsidePlayOrWithoutAGateDoNothing) {
    StartWithBall();
    // Each of these two triggers lacks one of the two things a payout needs: the first has the
    // paying tag but no rate component, the second has the component but not the tag.
    SceneObject& bare = AddTrigger(rt.scene(), "BareGate", DataBase::TAG_ballPass, glm::vec3(30.0f), glm::vec3(1.0f));
    SceneObject& other = AddTrigger(rt.scene(), "Other", "Untagged", glm::vec3(40.0f), glm::vec3(1.0f));
    other.AddComponent<FakeGate>();

    // Never launched: NotUse.
    ball->OnClick();
    // Both contacts would matter in play, but a ball that was never launched has to ignore them
    // and stay in NotUse.
    ball->OnTriggerEnter(GateCollider());
    ball->OnTriggerEnter(ZoneCollider());
    EXPECT_EQ(ball->currentState(), BallCont::state::NotUse);

    ball->Initialize(1, 5, false);
    ball->OnTriggerEnter(*bare.GetComponent<Collider>());   // a paying trigger without a rate
    ball->OnTriggerEnter(*other.GetComponent<Collider>());  // an untagged trigger
    EXPECT_EQ(ball->currentState(), BallCont::state::Playing);
    // The collider is still enabled, so neither contact was taken for a removal.
    EXPECT_TRUE(ball->col->enabled());

    ball->OnClick();  // EndAnim: a gate pays nothing, a removal zone removes nothing more
    ball->OnTriggerEnter(GateCollider());
    ball->OnTriggerEnter(ZoneCollider());
    EXPECT_EQ(wallet->coin(), 75);  // the tap alone: 5 x 15
    // The gate was not even asked for its rate, so the state is checked before the gate is
    // consulted.
    EXPECT_EQ(gate->asked, 0);
    EXPECT_TRUE(hooks.coinTexts.empty());
}

// ---- removal -----------------------------------------------------------------------------------------------

TEST_F(BallTest, RemovalHidesAtOnceAndFreesTheBallAfterOneSecondOfRealTime) {
    StartWithBall();
    ball->Initialize(1, 1, false);
    Frame();
    // At time scale 0, scaled time stands still, so a delay measured in it would never end and the
    // ball would never become free.
    Time::SetTimeScale(0.0f);  // the second is unscaled

    ball->OnTriggerEnter(ZoneCollider());
    EXPECT_FALSE(ball->mesh->object().activeSelf());
    EXPECT_FALSE(ball->col->enabled());
    EXPECT_EQ(ball->RB->velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(ball->particle_ballDelete->isPlaying());
    EXPECT_EQ(ball->currentState(), BallCont::state::Playing);  // until the delayed step
    EXPECT_TRUE(ballObject->activeSelf());

    // 49 frames of 0.02 seconds make 0.98 seconds, just short of the delay. Two more make 1.02
    // seconds, which leaves room for rounding around exactly one second.
    Frames(49, 0.02f);
    EXPECT_EQ(ball->currentState(), BallCont::state::Playing);
    Frames(2, 0.02f);
    EXPECT_EQ(ball->currentState(), BallCont::state::NotUse);
    EXPECT_FALSE(ballObject->activeSelf());
    EXPECT_TRUE(ballObject->IsAlive());  // pooled, never destroyed

    // Removal hid the mesh and disabled the collider, so a launch has to undo both, or a reused
    // ball would be invisible and touch nothing.
    ball->Initialize(1, 1, false);  // a relaunch shows the mesh and enables the collider again
    EXPECT_TRUE(ball->mesh->object().activeSelf());
    EXPECT_TRUE(ball->col->enabled());
    EXPECT_TRUE(ballObject->activeSelf());
}

TEST_F(BallTest, MaterialReachesTheMeshAndTheRemovalEffect) {
    StartWithBall();
    auto material = std::make_shared<Material>();
    material->color = glm::vec4(0.2f, 0.4f, 0.6f, 1.0f);
    ball->SetMaterial(material);
    // The mesh gets the very same material object, while the removal effect takes over only its
    // colour.
    EXPECT_EQ(ball->mesh->material(), material);
    EXPECT_EQ(ball->particle_ballDelete->startColor(), material->color);
}

// ---- speed interface ---------------------------------------------------------------------------------------

struct ForceRow {
    // One push: the cap, the speed the ball already has, and whether the push should take effect.
    const char* name;
    float cap;
    float speed;
    bool applies;
};

class BallAddForce : public BallTest, public ::testing::WithParamInterface<ForceRow> {};

// The cap is compared with the square of the speed, and equality still lets the push through. A
// speed of 2 gives 4 against a cap of 4 and is pushed; 2.01 gives 4.0401 and is not.
TEST_P(BallAddForce, ComparesTheCapWithTheSquaredSpeed) {
    const ForceRow row = GetParam();
    StartWithBall();
    ball->Initialize(1, 1, false);
    ball->RB->SetMass(2.0f);
    // The ball moves along x and is pushed along z, so the z speed shows the push alone. No
    // physics step runs here, so the launch push from Initialize has not reached the velocity.
    ball->RB->SetVelocity(glm::vec3(row.speed, 0.0f, 0.0f));

    ball->AddForce(glm::vec3(0.0f, 0.0f, 3.0f), row.cap);

    // An impulse of 3 on a mass of 2 gives a speed of 1.5.
    EXPECT_FLOAT_EQ(ball->RB->velocity().z, row.applies ? 1.5f : 0.0f);  // impulse / mass, at once
}

// A cap of -1 means no limit: the squared speed of 10,000 is above it and the push still applies.
// A cap of 0 is a real limit, which a ball at rest just meets.
INSTANTIATE_TEST_SUITE_P(Caps, BallAddForce,
                         ::testing::Values(ForceRow{"NoCap", -1.0f, 100.0f, true},
                                           ForceRow{"SpeedExactlyAtCap", 4.0f, 2.0f, true},
                                           ForceRow{"SpeedJustAboveCap", 4.0f, 2.01f, false},
                                           ForceRow{"AtRest", 0.0f, 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, SpeedRateMultipliesTheVelocity) {
    StartWithBall();
    ball->Initialize(1, 1, false);
    ball->RB->SetVelocity(glm::vec3(1.0f, -2.0f, 0.5f));
    ball->SetSpeedRate(1.5f);
    // The numbers are exact in binary, so the vectors can be compared without a tolerance.
    EXPECT_EQ(ball->RB->velocity(), glm::vec3(1.5f, -3.0f, 0.75f));
}

// ---- launch ------------------------------------------------------------------------------------------------

TEST_F(BallTest, LaunchPushesOnceInForceModeNeverUpwardsNorStraightLeft) {
    StartWithBall();
    // Without gravity, the velocity after one step comes from the launch push alone.
    physics.world().SetGravity(glm::vec3(0.0f));
    // The extremes start at the wrong ends, so the first launch already replaces them.
    float minAngle = 0.0f, maxAngle = -180.0f, minSpeed = 100.0f, maxSpeed = 0.0f;
    for (int i = 0; i < 300; ++i) {
        ball->Initialize(1, 1, false);
        EXPECT_EQ(ball->RB->velocity(), glm::vec3(0.0f));  // the push lands at the next step
        Frame(0.02f);                                        // one physics step
        const glm::vec3 v = ball->RB->velocity();
        ASSERT_LE(v.y, 0.0f);
        EXPECT_FLOAT_EQ(v.z, 0.0f);
        // The factor turns radians into degrees. Directions in the lower half run from -180,
        // straight left, through -90, straight down, to 0, straight right.
        const float angle = std::atan2(v.y, v.x) * 57.29578f;
        const float speed = std::sqrt(v.x * v.x + v.y * v.y);  // strength x step / mass
        minAngle = std::min(minAngle, angle);
        maxAngle = std::max(maxAngle, angle);
        minSpeed = std::min(minSpeed, speed);
        maxSpeed = std::max(maxSpeed, speed);
    }
    // The angle stays about one degree short of straight left, with 0.01 allowed for rounding,
    // while straight right is permitted.
    EXPECT_GE(minAngle, -179.01f);
    EXPECT_LE(maxAngle, 0.0f);
    EXPECT_LT(minAngle, -170.0f);  // the whole lower half is used
    EXPECT_GT(maxAngle, -10.0f);
    // One step lasts 0.02 seconds, so speeds of 0.2 to 0.4 stand for a strength of 10 to 20 per
    // unit of mass.
    EXPECT_GE(minSpeed, 0.2f - 1e-5f);
    EXPECT_LE(maxSpeed, 0.4f + 1e-5f);
}

// ---- the whole road on real physics ------------------------------------------------------------------------

TEST_F(BallTest, FallingBallPaysAtEachGateItCrossesThenVanishesAtTheRemovalZone) {
    StartWithBall();
    Scene& s = rt.scene();
    // The triggers are 20 units wide, so the sideways part of the random launch does not carry the
    // ball past them. From a height of 9 it meets the gates at 6 and 3 and then the drain at 0.
    SceneObject& upper = AddTrigger(s, "Upper", DataBase::TAG_ballPass, glm::vec3(0.0f, 6.0f, 0.0f),
                                    glm::vec3(20.0f, 0.2f, 20.0f));
    upper.AddComponent<FakeGate>().rate = 1.0f;
    SceneObject& lower = AddTrigger(s, "Lower", DataBase::TAG_ballPass, glm::vec3(0.0f, 3.0f, 0.0f),
                                    glm::vec3(20.0f, 0.2f, 20.0f));
    lower.AddComponent<FakeGate>().rate = 2.0f;
    AddTrigger(s, "Drain", DataBase::TAG_ballDelete, glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(20.0f, 1.0f, 20.0f));

    ballObject->transform().SetPosition(glm::vec3(0.0f, 9.0f, 0.0f));
    ball->Initialize(1, 2, false);
    // A disabled collider is the first sign of removal that can be seen from outside; the state
    // stays Playing until the delay is over.
    ASSERT_TRUE(FramesUntil([&] { return !ball->col->enabled(); }, 200));

    // The ball is worth 2, so the upper gate pays 2 x 1 x 15 = 30 and the lower one 2 x 2 x 15 =
    // 60. Together that is 90, with each gate paying once per crossing.
    EXPECT_EQ(wallet->coin(), 2 * 15 + 2 * 2 * 15);
    ASSERT_EQ(hooks.coinTexts.size(), 2u);
    EXPECT_EQ(hooks.coinTexts[0].target, "Upper");
    EXPECT_EQ(hooks.coinTexts[1].target, "Lower");
    EXPECT_EQ(ball->currentState(), BallCont::state::Playing);
    const glm::vec3 removedAt = ballObject->transform().position();
    Frames(10);
    EXPECT_EQ(ballObject->transform().position(), removedAt);  // out of the world while it waits
    // The limit of 60 frames keeps the test from running forever if the ball is never freed.
    ASSERT_TRUE(FramesUntil([&] { return ball->currentState() == BallCont::state::NotUse; }, 60));
    // The balance is still 90, so nothing was paid between the removal and the return to NotUse.
    EXPECT_EQ(wallet->coin(), 90);
}
