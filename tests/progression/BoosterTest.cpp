/*
 * Drives the three boosters of a BoosterManager in a small scene and checks switching, countdown,
 * time scale and the combined value rate. A table of member pointers lets one parameterised test
 * body run against each booster. The fixture hooks every widget so that switches land in a shared
 * log and bar fills in a list per booster name. Tests set rate and running time first, switch the
 * booster, then step the runtime, since the countdown moves only with frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "progression/BoosterManager.h"

using namespace engine;

namespace {

// One booster seen through the manager's fields, so the three can share a table.
struct Booster {
    const char* name;
    float BoosterManager::*setRate;
    std::int32_t BoosterManager::*endTime;
    float BoosterManager::*timer;
    BoosterWidget BoosterManager::*widget;
    float (BoosterManager::*rate)() const;
    bool (BoosterManager::*isOn)() const;
    void (BoosterManager::*change)(bool);
};

// The initialisers follow the field order of the struct. The three entries have members of the
// same types, so a swapped pair such as two rates would still compile and test the wrong booster.
const Booster kGenerate{"Generate",
                        &BoosterManager::setRate_ballGene,
                        &BoosterManager::endTime_ballGene,
                        &BoosterManager::timer_ballGene,
                        &BoosterManager::widget_ballGene,
                        &BoosterManager::boostRate_ballGenerate,
                        &BoosterManager::isBoostON_ballGene,
                        &BoosterManager::BoostStateChange_BallGenerator};
const Booster kValue{"Value",
                     &BoosterManager::setRate_ballValue,
                     &BoosterManager::endTime_ballValueUp,
                     &BoosterManager::timer_ballValue,
                     &BoosterManager::widget_ballValue,
                     &BoosterManager::boostRate_ballValue,
                     &BoosterManager::isBoostON_ballValue,
                     &BoosterManager::BoostStateChange_BallValue};
const Booster kSize{"Size",
                    &BoosterManager::setRate_ballSize,
                    &BoosterManager::endTime_ballSizeDown,
                    &BoosterManager::timer_ballSize,
                    &BoosterManager::widget_ballSize,
                    &BoosterManager::boostRate_ballSize,
                    &BoosterManager::isBoostON_ballSize,
                    &BoosterManager::BoostStateChange_BallSize};

class BoosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.LoadScene([this](Scene& s) { m = &s.CreateObject("Boosters").AddComponent<BoosterManager>(); });
        // Iterates over pointers to the namespace-scope constants, so the pointer each hook
        // captures stays valid after the loop ends.
        for (const Booster* b : {&kGenerate, &kValue, &kSize}) {
            (m->*(b->widget)).Initialize = [this, b](bool on) {
                log.push_back(std::string(b->name) + (on ? " on" : " off"));
            };
            (m->*(b->widget)).SliderRateMod = [this, b](float fill) { fills[b->name].push_back(fill); };
        }
    }
    void Configure(const Booster& b, float setRate, std::int32_t seconds) {
        m->*(b.setRate) = setRate;
        m->*(b.endTime) = seconds;
    }
    void Change(const Booster& b, bool on) { (m->*(b.change))(on); }
    float Rate(const Booster& b) const { return (m->*(b.rate))(); }
    bool IsOn(const Booster& b) const { return (m->*(b.isOn))(); }
    float Timer(const Booster& b) const { return m->*(b.timer); }

    Runtime rt;
    // Points at the component created in the scene that rt loaded; set in SetUp before any helper
    // dereferences it.
    BoosterManager* m = nullptr;
    std::vector<std::string> log;
    // Keyed by booster name. Reading with [] adds an empty list for a booster whose bar was never
    // set, so empty() and size() work without a prior lookup.
    std::map<std::string, std::vector<float>> fills;
};

class EachBooster : public BoosterTest, public ::testing::WithParamInterface<Booster> {};

}  // namespace

TEST_P(EachBooster, StartsOnceStopsOnceAndRestartingChangesNothing) {
    const Booster& b = GetParam();
    const std::string name = b.name;
    Configure(b, 3.0f, 10);
    EXPECT_FALSE(IsOn(b));
    EXPECT_FLOAT_EQ(Rate(b), 1.0f);

    Change(b, false);  // already off
    EXPECT_TRUE(log.empty());

    Change(b, true);
    EXPECT_TRUE(IsOn(b));
    EXPECT_FLOAT_EQ(Rate(b), 3.0f);
    EXPECT_FLOAT_EQ(Timer(b), 0.0f);
    EXPECT_TRUE(fills[name].empty());  // the bar is first set by the next countdown step

    rt.Step(0.25f);
    Change(b, true);  // running: neither restarted nor extended
    EXPECT_FLOAT_EQ(Timer(b), 0.25f);
    EXPECT_EQ(log, std::vector<std::string>{name + " on"});

    Change(b, false);
    EXPECT_FALSE(IsOn(b));
    EXPECT_FLOAT_EQ(Rate(b), 1.0f);
    EXPECT_FLOAT_EQ(Timer(b), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{name + " on", name + " off"}));
    rt.Step(0.25f);
    // The single entry comes from the step taken while the booster ran; the step after switching
    // off adds none.
    EXPECT_EQ(fills[name].size(), 1u);  // no countdown while off
}

TEST_P(EachBooster, CountsDownOnScaledTimeEmptyingItsBarThenEndsItself) {
    const Booster& b = GetParam();
    const std::string name = b.name;
    Configure(b, 2.0f, 2);
    Change(b, true);
    for (int i = 0; i < 8; ++i) rt.Step(0.25f);
    // The fill is the share of time left: after the first step 1 - 0.25 / 2 = 0.875. Steps of 0.25
    // over 2 s give eighths, which floats hold exactly, so the lists can be compared with plain
    // equality.
    EXPECT_EQ(fills[name], (std::vector<float>{0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}));
    EXPECT_FALSE(IsOn(b));  // ended in the frame that reached 2 s, after its bar was set to 0
    EXPECT_FLOAT_EQ(Rate(b), 1.0f);
    EXPECT_EQ(log.back(), name + " off");
}

TEST_P(EachBooster, ZeroRunningTimeEndsAtTheFirstCountdownStep) {
    const Booster& b = GetParam();
    Configure(b, 2.0f, 0);
    Change(b, true);
    rt.Step(0.02f);
    EXPECT_FALSE(IsOn(b));
    // The bar is still set once before the booster ends; only the number of fills is checked, not
    // the value.
    EXPECT_EQ(fills[b.name].size(), 1u);
}

TEST_P(EachBooster, GameSpeedShortensTheBoosterInRealTime) {
    const Booster& b = GetParam();
    Configure(b, 2.0f, 2);
    Change(b, true);
    // Each 0.25 s step now counts 0.5 s, so three steps reach 1.5 of the 2 s and the fourth
    // reaches 2.
    Time::SetTimeScale(2.0f);
    for (int i = 0; i < 3; ++i) rt.Step(0.25f);
    EXPECT_TRUE(IsOn(b));
    rt.Step(0.25f);  // 1 s of real time is 2 s of game time
    EXPECT_FALSE(IsOn(b));
    Time::SetTimeScale(0.0f);
    Change(b, true);
    for (int i = 0; i < 100; ++i) rt.Step(0.25f);
    EXPECT_TRUE(IsOn(b));  // a stopped game holds the booster
}

// The name becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Boosters, EachBooster, ::testing::Values(kGenerate, kValue, kSize),
                         [](const auto& info) { return std::string(info.param.name); });

// Started as size, generation, value, yet expected to end in another order: the end order does not
// depend on which was switched on first.
TEST_F(BoosterTest, BoostersEndingInOneFrameEndGenerationValueSize) {
    Configure(kSize, 2.0f, 1);
    Configure(kValue, 2.0f, 1);
    Configure(kGenerate, 2.0f, 1);
    Change(kSize, true);
    Change(kGenerate, true);
    Change(kValue, true);
    log.clear();
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"Generate off", "Value off", "Size off"}));
}

TEST_F(BoosterTest, TotalValueRateIsTheValueRateTimesFifteenAndIsStored) {
    // With the value booster off its rate is 1, so the total is 1 * 15; at a set rate of 2 it is
    // 30. The call also writes totalValueRate, which is why the field is read after it.
    EXPECT_EQ(m->Get_TotalBallValueBoosterRate(), 15.0f);
    EXPECT_EQ(m->totalValueRate, 15.0f);
    Configure(kValue, 2.0f, 5);
    Change(kValue, true);
    EXPECT_EQ(m->Get_TotalBallValueBoosterRate(), 30.0f);
    EXPECT_EQ(m->totalValueRate, 30.0f);
    Configure(kGenerate, 4.0f, 5);
    Change(kGenerate, true);  // other boosters do not count
    EXPECT_EQ(m->Get_TotalBallValueBoosterRate(), 30.0f);
    Change(kValue, false);
    EXPECT_EQ(m->Get_TotalBallValueBoosterRate(), 15.0f);
}

TEST_F(BoosterTest, EmptyWidgetHooksAreSkipped) {
    // Replaces the hooks from SetUp with empty ones. The four steps cover the full second, so
    // switching on, filling the bar and ending all run without a hook.
    m->widget_ballGene = {};
    Configure(kGenerate, 2.0f, 1);
    Change(kGenerate, true);
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_FALSE(m->isBoostON_ballGene());
}
