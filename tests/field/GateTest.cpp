/*
 * Drives gates through stepped scenes and checks their on/off state, rate, label and effects.
 * MakeGate builds one gate with its trigger, body, label and effects, and the Gates fixture places
 * several of them in a kit World and loads it before a test calls Initialize. Level-ups and the
 * buff then change the rate, which tests read back through Get_Rate, a call that also plays the
 * pass effect. The buff arrives through an event, so buff tests step a frame before SetBuff. The
 * last groups cover the offer gate, a ball moved by the physics and gates that come up before or
 * after the buff source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GateIslandKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/WorldText.h"
#include "field/GateCont.h"
#include "field/GateCont_SP.h"
#include "field/IGetRate.h"

using namespace engine;
using fieldkit::World;

namespace {

// Label colors: white while the buff adds nothing, red while it adds points.
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// A gate as the level builds it: the paying trigger on the gate's own object, its body, label and effects.
template <typename G = GateCont>
G& MakeGate(Scene& s, int gateIndex, glm::vec3 at = glm::vec3(0.0f)) {
    SceneObject& o = s.CreateObject("gate" + std::to_string(gateIndex));
    // RateReader looks for this tag on the collider it enters, so a gate without it would never be
    // asked for its rate.
    o.SetTag(std::string(DataBase::TAG_ballPass));
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {2.0f, 2.0f, 0.5f};
    // As a trigger the box lets the ball roll through and reports the entry; a solid box would
    // stop it.
    box.isTrigger = true;
    G& g = o.AddComponent<G>();
    g.gateIndex = gateIndex;
    g.col = &box;
    g.obj_active = &s.CreateObject("body", &o);
    g.tmp_rate = &s.CreateObject("label", &o).AddComponent<WorldText>();
    g.eff_openNow = &fieldkit::AddEffect(s, &o, "openNow");
    g.eff_active = &fieldkit::AddEffect(s, &o, "active");
    g.eff_rateEnhance = &fieldkit::AddEffect(s, &o, "rateEnhance");
    g.eff_ballPath = &fieldkit::AddEffect(s, &o, "ballPath");
    return g;
}

// Clears whatever is playing, so that a later isPlaying check can only be answered by the call
// under test. All four effects must be assigned, as MakeGate does.
void StopEffects(GateCont& g) {
    for (auto* e : {g.eff_openNow.get(), g.eff_active.get(), g.eff_rateEnhance.get(), g.eff_ballPath.get()}) e->Stop();
}

// The gates belong to the scene inside w; the vector only points at them and is valid while w
// lives. With withBonus false, w.bonus stays null and must not be used.
struct Gates {
    World w;
    std::vector<GateCont*> gates;
    explicit Gates(int count, bool withBonus = true) {
        w.Load(
            [&](Scene& s) {
                // Gate i stands at z = 3i, so the boxes, 0.5 deep, never overlap.
                for (int i = 1; i <= count; ++i) gates.push_back(&MakeGate(s, i, {0.0f, 0.0f, 3.0f * i}));
            },
            withBonus);
    }
    // The flag, the trigger and the visible body have to agree: a gate that is drawn but has no
    // trigger would not pay, and the other way round it would pay unseen.
    void ExpectOn(GateCont& g, bool on) {
        EXPECT_EQ(g.currentActiveState, on) << g.gateIndex;
        EXPECT_EQ(g.col->enabled(), on) << g.gateIndex;
        EXPECT_EQ(g.obj_active->activeSelf(), on) << g.gateIndex;
    }
};

}  // namespace

// ---- gate counts --------------------------------------------------------------------------------------

namespace {

// Rate and label are compared only for gates that are on; the row with count 0 carries them
// without using them.
struct CountRow {
    int level, count;
    float rate;
    const char* label;
};

class GateCount : public ::testing::TestWithParam<CountRow> {};

}  // namespace

TEST_P(GateCount, SwitchesOnTheGatesUpToTheCountWithTheLevelsRate) {
    const CountRow row = GetParam();
    Gates g(3);
    for (GateCont* gate : g.gates) {
        StopEffects(*gate);
        gate->Initialize(1, row.level, row.count);
    }
    for (GateCont* gate : g.gates) {
        // Gate indexes start at 1, so a count of 2 switches on gates 1 and 2 of the three. A count
        // of 5 is above the number of gates and simply leaves all three on.
        const bool on = gate->gateIndex <= row.count;
        g.ExpectOn(*gate, on);
        EXPECT_EQ(gate->islandIndex, 1);
        EXPECT_EQ(gate->eff_openNow->isPlaying(), on);
        if (on) {
            EXPECT_FLOAT_EQ(gate->gateRate_base, row.rate);
            EXPECT_FLOAT_EQ(gate->Get_Rate(), row.rate);
            EXPECT_EQ(gate->tmp_rate->text(), row.label);
            EXPECT_EQ(gate->tmp_rate->color(), kWhite);
        } else {
            EXPECT_FLOAT_EQ(gate->gateRate_base, 1.0f);  // untouched since construction
            EXPECT_EQ(gate->tmp_rate->text(), "");
        }
    }
}

// Level 2 gives 104% and not 105%, because 1.05 in single precision lies just below its decimal
// value and is cut to whole percent. Level 3 comes out as a full 110%.
INSTANTIATE_TEST_SUITE_P(Table, GateCount,
                         ::testing::Values(CountRow{0, 0, 1.0f, "100%"},  // closed island: all off
                                           CountRow{1, 1, 1.0f, "100%"}, CountRow{2, 2, 1.04f, "104%"},
                                           CountRow{3, 3, 1.1f, "110%"}, CountRow{2, 5, 1.04f, "104%"}));

// Starts with gates 1 and 2 on, then raises the count to 3. Gates 1 and 2 play both effects again
// and take the new rate although they were on already; gate 4 stays off.
TEST(GateCountLevelUp, EveryGateOnAfterwardsPlaysBothEffectsAndTakesThePassedRate) {
    Gates g(4);
    for (GateCont* gate : g.gates) gate->Initialize(1, 1, 2);
    g.gates[2]->LevelUp_Rate(150);  // off: ignored
    EXPECT_FLOAT_EQ(g.gates[2]->gateRate_base, 1.0f);
    EXPECT_FALSE(g.gates[2]->eff_rateEnhance->isPlaying());
    // Initialize has started effects on the open gates, so they are stopped before the level-up is
    // judged.
    for (GateCont* gate : g.gates) StopEffects(*gate);

    for (GateCont* gate : g.gates) gate->LevelUp_GateCount(3, 110);
    for (GateCont* gate : g.gates) {
        const bool on = gate->gateIndex <= 3;
        g.ExpectOn(*gate, on);
        EXPECT_EQ(gate->eff_active->isPlaying(), on) << gate->gateIndex;
        EXPECT_EQ(gate->eff_openNow->isPlaying(), on) << gate->gateIndex;
        if (on) {
            EXPECT_EQ(gate->tmp_rate->text(), "110%");
        }
    }
    EXPECT_FLOAT_EQ(g.gates[2]->Get_Rate(), 1.1f);

    // Back down (not reachable from the menu): the gate goes off and keeps its last base rate.
    g.gates[2]->LevelUp_GateCount(2, 200);
    // The 200 passed with the lower count is not stored, since the gate ends up off: its base
    // stays at the 1.1 from the call before.
    g.ExpectOn(*g.gates[2], false);
    EXPECT_FLOAT_EQ(g.gates[2]->gateRate_base, 1.1f);
}

TEST(GateRateLevelUp, ChangesAGateThatIsOnAndPlaysTheEnhanceEffect) {
    Gates g(1);
    GateCont& gate = *g.gates[0];
    gate.Initialize(1, 1, 1);
    // Level-ups take whole percent, while the gate keeps a factor: 125 becomes 1.25.
    gate.LevelUp_Rate(125);
    EXPECT_FLOAT_EQ(gate.Get_Rate(), 1.25f);
    EXPECT_EQ(gate.tmp_rate->text(), "125%");
    EXPECT_TRUE(gate.eff_rateEnhance->isPlaying());
}

// Get_Rate is more than a getter: it starts the pass effect on each call. Code that only wants to
// look at the rate should read gateRate instead.
TEST(GatePass, EveryRateQueryPlaysThePassEffect) {
    Gates g(1);
    GateCont& gate = *g.gates[0];
    gate.Initialize(1, 3, 1);
    StopEffects(gate);
    EXPECT_FLOAT_EQ(gate.Get_Rate(), 1.1f);
    EXPECT_TRUE(gate.eff_ballPath->isPlaying());
    // A second ball in the same frame pays the same and plays the effect again.
    gate.eff_ballPath->Stop();
    // Makes sure the effect is really off, otherwise the check after the second query would prove
    // nothing.
    ASSERT_FALSE(gate.eff_ballPath->isPlaying());
    EXPECT_FLOAT_EQ(gate.Get_Rate(), 1.1f);
    EXPECT_TRUE(gate.eff_ballPath->isPlaying());
}

// ---- the gate-rate buff -------------------------------------------------------------------------------

namespace {

// The buff is in percentage points added to the base, not a multiplier: 150 with a buff of 20
// gives 170, not 180.
struct BuffRow {
    int basePercent, buff;
    float rate;
    const char* label;
};

class GateBuff : public ::testing::TestWithParam<BuffRow> {};

}  // namespace

TEST_P(GateBuff, AddsItsPointsAndTurnsTheLabelRed) {
    const BuffRow row = GetParam();
    Gates g(1);
    GateCont& gate = *g.gates[0];
    gate.Initialize(1, 1, 1);
    g.w.Frame();  // first frame: the gate listens to the buff
    // The base is set while the buff is still 0; SetBuff then fires the event, and the gate
    // recomputes from this base.
    gate.LevelUp_Rate(row.basePercent);
    g.w.bonus->SetBuff(row.buff);
    EXPECT_FLOAT_EQ(gate.Get_Rate(), row.rate);
    EXPECT_EQ(gate.tmp_rate->text(), row.label);
    // A buff of 0 also fires the event, but the label has to stay white.
    EXPECT_EQ(gate.tmp_rate->color(), row.buff == 0 ? kWhite : kRed);

    // The buff ends: back to the base rate in white.
    g.w.bonus->SetBuff(0);
    EXPECT_FLOAT_EQ(gate.Get_Rate(), static_cast<float>(row.basePercent) / 100.0f);
    EXPECT_EQ(gate.tmp_rate->text(), std::to_string(row.basePercent) + "%");
    EXPECT_EQ(gate.tmp_rate->color(), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Table, GateBuff,
                         ::testing::Values(BuffRow{100, 0, 1.0f, "100%"}, BuffRow{100, 50, 1.5f, "150%"},
                                           BuffRow{150, 20, 1.7f, "170%"}, BuffRow{110, 30, 1.4f, "140%"}));

TEST(GateBuffState, RunningBuffIsTakenByEveryRecomputeAndOffGatesIgnoreIt) {
    Gates g(2);
    g.gates[0]->Initialize(1, 1, 1);
    // Gate 2 is above the count of 1, so it starts off.
    g.gates[1]->Initialize(1, 1, 1);
    g.w.Frame();
    g.w.bonus->SetBuff(20);
    EXPECT_EQ(g.gates[0]->tmp_rate->text(), "120%");
    EXPECT_EQ(g.gates[1]->tmp_rate->text(), "");  // off: no recompute
    EXPECT_FLOAT_EQ(g.gates[1]->gateRate, 1.0f);
    // A gate switched on while the buff runs takes it at once.
    g.gates[1]->LevelUp_GateCount(2, 150);
    // 150 from the level-up plus the running 20 points, without a new buff event.
    EXPECT_FLOAT_EQ(g.gates[1]->Get_Rate(), 1.7f);
    EXPECT_EQ(g.gates[1]->tmp_rate->color(), kRed);
    // SetBaseRate takes a factor where the level-ups take percent: 2.0 is 200%, and the 20 points
    // make it 220%.
    g.gates[0]->SetBaseRate(2.0f);
    EXPECT_EQ(g.gates[0]->tmp_rate->text(), "220%");
}

TEST(GateBuffState, WithoutABonusManagerTheBuffIsZero) {
    Gates g(1, /*withBonus=*/false);
    GateCont& gate = *g.gates[0];
    g.w.Frame();
    gate.Initialize(1, 2, 1);
    EXPECT_FLOAT_EQ(gate.Get_Rate(), 1.04f);
    EXPECT_EQ(gate.tmp_rate->color(), kWhite);
}

// ---- the special-offer gate ---------------------------------------------------------------------------

namespace {

// The offer's label keeps a fraction: 1.125 shows as 112.5%.
struct OfferRow {
    float rate;
    const char* label;
};

class OfferGate : public ::testing::TestWithParam<OfferRow> {};

}  // namespace

TEST_P(OfferGate, OpensWithItsOwnRateAndIgnoresTheBuff) {
    const OfferRow row = GetParam();
    World w;
    GateCont_SP* gate = nullptr;
    w.Load([&](Scene& s) { gate = &MakeGate<GateCont_SP>(s, 1); });
    // The gate is closed first, so that the opening below is a real change from off to on.
    gate->GateActivate(false, -1.0f);
    w.Frame();
    gate->GateActivate(true, row.rate);
    EXPECT_TRUE(gate->col->enabled());
    EXPECT_TRUE(gate->obj_active->activeSelf());
    EXPECT_TRUE(gate->eff_openNow->isPlaying());
    EXPECT_FLOAT_EQ(gate->Get_Rate(), row.rate);
    EXPECT_EQ(gate->tmp_rate->text(), row.label);
    // The offer rate goes into gateRate only; the base keeps its initial value.
    EXPECT_FLOAT_EQ(gate->gateRate_base, 1.0f);

    w.bonus->SetBuff(30);
    EXPECT_FLOAT_EQ(gate->Get_Rate(), row.rate);
    EXPECT_EQ(gate->tmp_rate->text(), row.label);
    EXPECT_EQ(gate->tmp_rate->color(), kWhite);

    // The -1 passed when closing is a filler and must not reach the rate or the label.
    gate->GateActivate(false, -1.0f);
    EXPECT_FALSE(gate->currentActiveState);
    EXPECT_FALSE(gate->col->enabled());
    EXPECT_FALSE(gate->obj_active->activeSelf());
    EXPECT_FALSE(gate->eff_openNow->isPlaying());
    EXPECT_EQ(gate->tmp_rate->text(), row.label);  // label and rate keep their last values
    EXPECT_FLOAT_EQ(gate->gateRate, row.rate);
}

INSTANTIATE_TEST_SUITE_P(Table, OfferGate,
                         ::testing::Values(OfferRow{3.0f, "300%"}, OfferRow{2.5f, "250%"},
                                           OfferRow{1.125f, "112.5%"}));

// ---- on real physics: a ball finds the rate on the trigger it entered ----------------------------------

namespace {

// Plays the paying side of a ball: on each entry into a tagged trigger it asks the object for
// IGetRate and notes the factor, in order of entry. An object without that interface adds nothing.
class RateReader : public Component {
public:
    std::vector<float> paid;
    void OnTriggerEnter(Collider& other) override {
        if (!other.CompareTag(std::string(DataBase::TAG_ballPass))) return;
        if (auto* rate = other.object().GetComponent<IGetRate>()) paid.push_back(rate->Get_Rate());
    }
};

}  // namespace

TEST(GatePhysics, ABallPaysAtTheGatesThatAreOnOnly) {
    World w;
    std::vector<GateCont*> gates;
    RateReader* reader = nullptr;
    RigidBody* rb = nullptr;
    w.Load([&](Scene& s) {
        for (int i = 1; i <= 3; ++i) gates.push_back(&MakeGate(s, i, {0.0f, 0.0f, 3.0f * i}));
        SceneObject& ball = s.CreateObject("ball");
        ball.AddComponent<SphereCollider>().radius = 0.25f;
        rb = &ball.AddComponent<RigidBody>();
        reader = &ball.AddComponent<RateReader>();
    });
    // Without gravity the ball keeps to a straight line through the openings, which reach only 1
    // unit to each side of it.
    w.physics.world().SetGravity({0.0f, 0.0f, 0.0f});
    for (GateCont* g : gates) g->Initialize(1, 2, 2);
    rb->SetVelocity({0.0f, 0.0f, 10.0f});
    w.Frames(60);
    // 60 frames of 0.02 s at speed 10 cover about 12 units. Gate 3 ends at z = 9.25, so beyond 10
    // the ball has crossed it too, and a missing third payment means the gate was off.
    ASSERT_GT(rb->object().transform().position().z, 10.0f);
    // Two entries also show that each open gate paid once per crossing.
    EXPECT_EQ(reader->paid, (std::vector<float>{1.04f, 1.04f}));
}

TEST(GateBuffState, AGateHearsTheBuffWhetherItCameUpBeforeOrAfterTheBuffSource) {
    Gates g(1, /*withBonus=*/false);
    GateCont& early = *g.gates[0];
    early.Initialize(1, 1, 1);
    g.w.Frame();  // the early gate's first frame: no buff source yet
    fieldkit::FakeBonus* bonus = nullptr;
    GateCont* late = nullptr;
    {
        Scene::BuildScope build(g.w.scene());
        // The source is created here, so the test keeps its own pointer; g.w.bonus is null in this
        // scene.
        bonus = &g.w.scene().CreateObject("bonus").AddComponent<fieldkit::FakeBonus>();
        // The second gate has index 1 as well, so a count of 1 switches it on like the early one.
        late = &MakeGate(g.w.scene(), 1, {0.0f, 0.0f, 20.0f});
    }
    late->Initialize(1, 1, 1);
    g.w.Frame();
    bonus->SetBuff(20);
    EXPECT_EQ(early.tmp_rate->text(), "120%");
    EXPECT_EQ(late->tmp_rate->text(), "120%");
    bonus->SetBuff(0);
    EXPECT_EQ(early.tmp_rate->text(), "100%");
    EXPECT_EQ(late->tmp_rate->color(), kWhite);
}
