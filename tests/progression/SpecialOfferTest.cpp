// Special offers on a small play field: the charging and the draws, the claim through the reward gate, the
// running offer with its gauge and its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "core/SaveDataJson.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/WorldText.h"
#include "field/BallTestKit.h"
#include "field/FieldHooks.h"
#include "field/GateCont_SP.h"
#include "progression/ProgressionScreens.h"
#include "progression/SpecialOfferManager.h"
#include "scene/hooks/IndicatorWiring.h"
#include "scene/hooks/ProgressionScreensWiring.h"

using State = SpecialOfferManager::OfferState;

namespace {

// Each list has one entry by default, so only the charging time and the kind of offer are left to
// chance and the tests can name the other values.
struct Arrays {
    std::vector<float> ballValueRates{2.5f};
    std::vector<float> generateDurations{0.5f};
    std::vector<float> gateRates{1.5f};
    std::vector<std::int32_t> lifeTimes{3};
    std::int32_t offerDuration = 100;
};

class SpecialOfferTest : public balltest::FieldScene {
protected:
    struct Opened {
        SpecialOfferType type;
        std::int64_t ballValue;
        float duration, gateRate;
        std::int32_t lifeTime;
    };
    // fills gets one entry for each update of the gauge, so its size also counts the steps of a
    // running offer.
    struct Gauge {
        std::string target;
        glm::vec3 offset;
        std::vector<float> fills;
        bool returned = false;
    };

    void SetUp() override {
        FieldScene::SetUp();
        ProgressionScreens::SpecialOffer_Init = [this](SpecialOfferType t, std::int64_t v, float d, float g, std::int32_t l) {
            opened.push_back({t, v, d, g, l});
        };
        FieldHooks::Set_Gauge_Bar = [this](engine::Transform& target, glm::vec3 offset) {
            gauges.push_back({target.object().name(), offset, {}, false});
            // The callbacks keep an index and not a reference, because a later gauge may make the
            // vector move its elements.
            const std::size_t i = gauges.size() - 1;
            auto hold = std::make_shared<SpawnGauge>();
            hold->Set_FillGauge = [this, i](float f) { gauges[i].fills.push_back(f); };
            hold->Return = [this, i] { gauges[i].returned = true; };
            return hold;
        };
    }
    // The recorders point at this fixture, so the hooks are wired again before it goes.
    void TearDown() override {
        scene::WireProgressionScreens();
        scene::WireIndicatorHooks();
        FieldScene::TearDown();
    }

    // Generator 1 (value 7, or closed with value 0), the offer's own generator and gate, the reward gate and
    // the manager; the start-up begins the first cycle.
    void StartWith(const Arrays& a, bool generatorOpen = true) {
        SaveData d;
        d.levelData_generator.push_back(GeneratorData{1, generatorOpen, generatorOpen ? 1 : 0, generatorOpen ? 1 : 0, 0});
        Start(
            [&](engine::Scene& s) {
                AddGenerator(s, 1);
                // The offer's generator has no entry in the record, which lists just generator 1.
                offerGenerator = &AddGenerator(s, 51, glm::vec3(0.0f, 10.0f, 0.0f), &s.CreateObject("Field"));
                offerGate = &AddOfferGate(s);
                engine::SceneObject& managers = s.CreateObject("OfferManagers");
                managers.AddComponent<Admob_Interstitial>();
                gate = &managers.AddComponent<Admob_Reward>();
                offers = &managers.AddComponent<SpecialOfferManager>();
                offers->ballGenerator_SPoffer = offerGenerator;
                offers->gate_SPoffer = offerGate;
                // The lists are filled in while the scene is built, so they are in place before
                // the first cycle makes its draws.
                offers->ballValueRates = a.ballValueRates;
                offers->generateDurations = a.generateDurations;
                offers->gateRates = a.gateRates;
                offers->lifeTimes = a.lifeTimes;
                offers->offerDuration = a.offerDuration;
            },
            SaveDataJson::ToText(d));
    }
    GateCont_SP& AddOfferGate(engine::Scene& s) {
        engine::Scene::BuildScope build(s);
        engine::SceneObject& o = s.CreateObject("GateSP");
        auto& g = o.AddComponent<GateCont_SP>();
        engine::SceneObject& trigger = s.CreateObject("Trigger", &o);
        trigger.SetTag("BallPass");
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        // The gate starts closed, with its collider disabled and its body inactive, so a test that
        // finds them on knows that the claim opened it.
        box.SetEnabled(false);
        g.col = &box;
        g.obj_active = &s.CreateObject("Body", &o);
        g.obj_active->SetActive(false);
        g.tmp_rate = &s.CreateObject("Label", &o).AddComponent<engine::WorldText>();
        return g;
    }
    // Draws again until the offer is of that kind, then charges it to ready at the next frame.
    void ReadyOffer(SpecialOfferType kind) {
        // The two kinds are equally likely, so 200 draws without the wanted one are as good as
        // impossible; the limit just keeps the loop finite. Each Init also begins the charging
        // again.
        for (int i = 0; i < 200 && offers->selectType != kind; ++i) offers->Init();
        ASSERT_EQ(offers->selectType, kind);
        // Charging ends when the timer reaches the duration, so this skips the wait.
        offers->timer = offers->setOfferDuration;
        Frame();
        // A failed ASSERT returns from this helper alone, not from the test that called it.
        ASSERT_EQ(offers->currentState(), State::Ready);
    }
    void ClaimThroughTheGate() {
        // The gate runs the callback at its own step, so a frame has to pass before the claim
        // takes effect.
        gate->ShowRewardedAd([] { SpecialOfferManager::Inst()->OfferClaim(); });
        Frame();
    }

    BallGenerator* offerGenerator = nullptr;
    GateCont_SP* offerGate = nullptr;
    Admob_Reward* gate = nullptr;
    SpecialOfferManager* offers = nullptr;
    std::vector<Opened> opened;
    std::vector<Gauge> gauges;
};

}  // namespace

TEST_F(SpecialOfferTest, StartUpChargesForOneToOneAndAQuarterDurationsThenOpensThePopup) {
    StartWith(Arrays{});
    ASSERT_EQ(offers->currentState(), State::Charging);
    // The charging time is offerDuration, here 100, times a random factor from 1 to 1.25.
    EXPECT_GE(offers->setOfferDuration, 100.0f);
    EXPECT_LE(offers->setOfferDuration, 125.0f);
    const float charge = offers->setOfferDuration;
    int frames = 0;
    while (offers->currentState() == State::Charging && frames < 10000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(offers->currentState(), State::Ready);
    // Together the two bounds say that the offer became ready on the first frame to reach the
    // charging time: the timer has got there, and one frame earlier it had not.
    EXPECT_GE(offers->timer, charge);
    EXPECT_LT(offers->timer - kFrame, charge);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, offers->selectType);
    EXPECT_EQ(opened[0].lifeTime, 3);
    // A ready offer waits without limit: no time counts and the popup opens once.
    Frames(500);
    EXPECT_EQ(offers->currentState(), State::Ready);
    EXPECT_EQ(opened.size(), 1u);
}

// Any factor times 0 is 0, so charging lasts a single step. Init itself goes no further than
// Charging; the change to Ready belongs to the next step, which is why the second cycle needs a
// frame.
TEST_F(SpecialOfferTest, ADurationOfZeroIsReadyAtTheFirstChargingStep) {
    Arrays a;
    a.offerDuration = 0;
    StartWith(a);
    EXPECT_EQ(offers->currentState(), State::Ready);
    EXPECT_EQ(opened.size(), 1u);
    offers->Init();
    EXPECT_EQ(offers->currentState(), State::Charging);
    Frame();
    EXPECT_EQ(offers->currentState(), State::Ready);
}

// The kind is the second draw of a cycle, after its charging time: 0 to 49 a generator, 50 to 99 a gate.
TEST_F(SpecialOfferTest, TheKindDrawSplitsAtFifty) {
    StartWith(Arrays{});
    // 49 and 50 are the numbers on either side of the split, so a limit that is off by one fails
    // here.
    for (const int wanted : {49, 50}) {
        SCOPED_TRACE(wanted);
        std::uint64_t seed = 0;
        // Looks for a seed whose second draw is the wanted number by making the same two draws as
        // a cycle. Their order and ranges must match those of Init: with another draw in between,
        // the seed found here would no longer lead Init to that number.
        for (; seed < 100000; ++seed) {
            engine::Random::Seed(seed);
            engine::Random::Range(1.0f, 1.25f);
            if (engine::Random::Range(0, 100) == wanted) break;
        }
        // The search has used up the first two draws, so seeding again takes the sequence back to
        // its start for Init.
        engine::Random::Seed(seed);
        offers->Init();
        EXPECT_EQ(offers->selectType, wanted == 49 ? SpecialOfferType::Generator : SpecialOfferType::Gate);
    }
}

struct ValueCase {
    const char* name;
    bool generatorOpen;  // best ball value 7, or 0
    std::int64_t value;
};

class GeneratorOfferValueTest : public SpecialOfferTest, public ::testing::WithParamInterface<ValueCase> {};

// 2.5 x 7 = 17.5, and the fraction is dropped to give 17. With no ball value the product is 0, and
// the offer still gets its interval.
TEST_P(GeneratorOfferValueTest, TheValueIsTheRateTimesTheBestBallValue) {
    engine::LogCapture log;
    StartWith(Arrays{}, GetParam().generatorOpen);
    log.Clear();
    // The test for i == 0 forces one draw after the log was cleared. If the start-up had already
    // drawn a generator offer, the loop would otherwise end at once and the log would lack the
    // line looked for below.
    for (int i = 0; i < 200 && (i == 0 || offers->selectType != SpecialOfferType::Generator); ++i) offers->Init();
    EXPECT_EQ(offers->setBallValue, GetParam().value);
    EXPECT_FLOAT_EQ(offers->setGenerateDuration, 0.5f);
    // -1 marks a value that does not belong to this kind of offer.
    EXPECT_FLOAT_EQ(offers->setGateRate, -1.0f);
    EXPECT_TRUE(log.Contains(std::string("rate:2.5 / ballValue:") + (GetParam().generatorOpen ? "7" : "0")));
}

INSTANTIATE_TEST_SUITE_P(BestValues, GeneratorOfferValueTest,
                         ::testing::Values(ValueCase{"Seven", true, 17}, ValueCase{"Zero", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the generator offer: here the ball value and the interval are the ones left
// at -1, while the life time is set as well.
TEST_F(SpecialOfferTest, AGateOfferHasOnlyItsRate) {
    StartWith(Arrays{});
    for (int i = 0; i < 200 && offers->selectType != SpecialOfferType::Gate; ++i) offers->Init();
    EXPECT_EQ(offers->setBallValue, -1);
    EXPECT_FLOAT_EQ(offers->setGenerateDuration, -1.0f);
    EXPECT_FLOAT_EQ(offers->setGateRate, 1.5f);
    EXPECT_EQ(offers->setLifeTime, 3);
}

// The offer's generator stays idle while the offer is ready, takes over the offer's interval and
// value at the claim, and goes back to idle when the life time is over.
TEST_F(SpecialOfferTest, AClaimedGeneratorOfferRunsItsLifeTimeThenClosesTheGeneratorAndChargesAgain) {
    StartWith(Arrays{});
    ReadyOffer(SpecialOfferType::Generator);
    EXPECT_EQ(offerGenerator->currentState(), BallGenerator::state::Idling);
    ClaimThroughTheGate();
    ASSERT_EQ(offers->currentState(), State::OfferActivate);
    EXPECT_EQ(offerGenerator->currentState(), BallGenerator::state::Generating);
    EXPECT_FLOAT_EQ(offerGenerator->duration_time, 0.5f);
    EXPECT_EQ(offerGenerator->value_ball(), 17);
    EXPECT_EQ(offerGenerator->rate_criticalBall, 3);  // the life time's number
    // The locked object is hidden while the offer runs and shown again at its end.
    EXPECT_FALSE(offerGenerator->obj_islandLocked->activeSelf());
    ASSERT_EQ(gauges.size(), 1u);
    EXPECT_EQ(gauges[0].target, "Generator51");
    EXPECT_EQ(gauges[0].offset, glm::vec3(0.0f, 100.0f, 0.0f));

    // The manager's step follows the gate's in a frame: the claim's frame already counts.
    Frames(50);
    ASSERT_EQ(gauges[0].fills.size(), 51u);
    // The fill is the share of the life time that is left. 51 steps have been taken from the 3 s,
    // one in the claim's frame and 50 after it.
    EXPECT_NEAR(gauges[0].fills.back(), 1.0f - 51.0f * kFrame / 3.0f, 1e-4f);
    EXPECT_EQ(offers->lifeTimeRate, gauges[0].fills.back());
    // With these the offer has had 1 + 50 + 102 = 153 steps, enough to use up its life time.
    Frames(102);
    ASSERT_EQ(offers->currentState(), State::Charging);
    EXPECT_EQ(offerGenerator->currentState(), BallGenerator::state::Idling);
    EXPECT_TRUE(offerGenerator->obj_islandLocked->activeSelf());
    EXPECT_TRUE(gauges[0].returned);
    // The last update can fall below 0, since the final step may go past the end of the life time.
    EXPECT_LE(gauges[0].fills.back(), 0.0f);
    EXPECT_EQ(hooks.GaugesHeld(), 1);  // generator 1's spawn gauge; the offer generator gave its own back
    // Its balls already in play finish their way.
    int playing = 0;
    for (const auto& b : offerGenerator->list_ballCont)
        if (b && b->currentState() == BallCont::state::Playing) ++playing;
    EXPECT_GT(playing, 0);
    // The closed generator keeps its interval, value and chance.
    EXPECT_EQ(offerGenerator->value_ball(), 17);
    // Still the first popup: the new cycle is charging and has nothing to offer yet.
    EXPECT_EQ(opened.size(), 1u);
}

// The claim opens the gate in three places, the flag, the collider and the body, and the end has
// to close all three. The label shows the rate as a percentage, 1.5 as 150%.
TEST_F(SpecialOfferTest, AClaimedGateOfferOpensTheGateWithItsRateUntilItsEnd) {
    StartWith(Arrays{});
    ReadyOffer(SpecialOfferType::Gate);
    ClaimThroughTheGate();
    ASSERT_EQ(offers->currentState(), State::OfferActivate);
    EXPECT_TRUE(offerGate->currentActiveState);
    EXPECT_TRUE(offerGate->col->enabled());
    EXPECT_TRUE(offerGate->obj_active->activeSelf());
    EXPECT_FLOAT_EQ(offerGate->Get_Rate(), 1.5f);
    EXPECT_EQ(offerGate->tmp_rate->text(), "150%");
    ASSERT_EQ(gauges.size(), 1u);
    EXPECT_EQ(gauges[0].target, "GateSP");
    // With the claim's own frame that makes 153 steps, the same count after which the generator
    // offer is over.
    Frames(152);
    EXPECT_EQ(offers->currentState(), State::Charging);
    EXPECT_FALSE(offerGate->currentActiveState);
    EXPECT_FALSE(offerGate->col->enabled());
    EXPECT_FALSE(offerGate->obj_active->activeSelf());
    EXPECT_TRUE(gauges[0].returned);
}

// The gauge is still taken, filled once and given back, so an offer without life time goes through
// the usual start and end and is not skipped.
TEST_F(SpecialOfferTest, ALifeTimeOfZeroEndsAtTheFirstStep) {
    Arrays a;
    a.lifeTimes = {0};
    StartWith(a);
    ReadyOffer(SpecialOfferType::Gate);
    ClaimThroughTheGate();
    // Opened by the gate's step and ended by the manager's step of the same frame.
    ASSERT_EQ(gauges.size(), 1u);
    EXPECT_TRUE(gauges[0].returned);
    EXPECT_EQ(gauges[0].fills.size(), 1u);
    EXPECT_EQ(offers->currentState(), State::Charging);
    EXPECT_FALSE(offerGate->currentActiveState);
}

TEST_F(SpecialOfferTest, RefusingStartsANewCycleWithNewDraws) {
    Arrays a;
    // Longer lists than the default give the new cycle something to choose from.
    a.ballValueRates = {2.0f, 3.0f, 4.0f};
    a.lifeTimes = {10, 20, 30, 40};
    StartWith(a);
    offers->timer = offers->setOfferDuration;
    Frame();
    ASSERT_EQ(offers->currentState(), State::Ready);
    // The charging time serves as the sign of new draws because it comes from a continuous range,
    // while an entry of a short list could easily be drawn twice.
    const float before = offers->setOfferDuration;
    offers->OfferCancel();
    EXPECT_EQ(offers->currentState(), State::Charging);
    EXPECT_EQ(offers->timer, 0.0f);
    EXPECT_NE(offers->setOfferDuration, before);
    Frame();
    EXPECT_EQ(opened.size(), 1u);  // the next popup waits for the new charging time
}

TEST_F(SpecialOfferTest, NoNewCycleWhileTheClaimWaitsAtTheRewardGate) {
    Arrays a;
    a.offerDuration = 1;  // a cycle charges for 1 to 1.25 s
    StartWith(a);
    ReadyOffer(SpecialOfferType::Gate);
    // The claim is handed to the gate, which is held (as while an ad shows) for twice a cycle's charging.
    gate->SetEnabled(false);
    // The gate is disabled before the claim is handed over, so no step of the gate can run it and
    // the claim stays pending.
    gate->ShowRewardedAd([] { SpecialOfferManager::Inst()->OfferClaim(); });
    const float charge = offers->setOfferDuration;
    // For a charge of 1.2 s this runs about 2.4 s of frames, enough for another cycle to become
    // ready if one had been started.
    Frames(static_cast<int>(2.0f * charge / kFrame));
    ASSERT_TRUE(gate->isRewardGet);  // the claim still waits
    EXPECT_EQ(offers->currentState(), State::Ready);
    EXPECT_EQ(offers->setOfferDuration, charge);  // no new draws
    EXPECT_EQ(opened.size(), 1u);                 // and no new popup
    EXPECT_FALSE(offerGate->currentActiveState);
    EXPECT_TRUE(gauges.empty());

    // The gate's step runs the claim: the waiting offer is the one that starts.
    gate->SetEnabled(true);
    Frame();
    EXPECT_EQ(offers->currentState(), State::OfferActivate);
    EXPECT_TRUE(offerGate->currentActiveState);
    EXPECT_FLOAT_EQ(offerGate->Get_Rate(), 1.5f);
    EXPECT_EQ(opened.size(), 1u);
}

// empty is a plain function pointer; the lambdas in the list of cases capture nothing, so they
// convert to it.
struct EmptyCase {
    const char* name;
    void (*empty)(Arrays&);
};

class EmptyArrayTest : public SpecialOfferTest, public ::testing::WithParamInterface<EmptyCase> {};

// One empty list is enough to keep the manager in Loading, whichever kind of offer would draw from
// it: an empty gateRates stops generator offers as well.
TEST_P(EmptyArrayTest, IsADataErrorThatStartsNoCycle) {
    Arrays a;
    // With a duration of 0, a cycle that did start would open its popup at the first charging
    // step, so 20 frames are enough to show that none did.
    a.offerDuration = 0;
    GetParam().empty(a);
    // Made before the start, so that a line written during the start-up is caught.
    engine::LogCapture log;
    StartWith(a);
    Frames(20);
    EXPECT_TRUE(log.Contains("special offer: an offer array is empty; no offer cycle"));
    EXPECT_EQ(offers->currentState(), State::Loading);
    EXPECT_TRUE(opened.empty());
}

// Each case empties one of the four lists and leaves the other three filled, so a failure names
// the list that was not checked.
INSTANTIATE_TEST_SUITE_P(
    Arrays, EmptyArrayTest,
    ::testing::Values(EmptyCase{"BallValueRates", [](Arrays& a) { a.ballValueRates.clear(); }},
                      EmptyCase{"GenerateDurations", [](Arrays& a) { a.generateDurations.clear(); }},
                      EmptyCase{"GateRates", [](Arrays& a) { a.gateRates.clear(); }},
                      EmptyCase{"LifeTimes", [](Arrays& a) { a.lifeTimes.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });
