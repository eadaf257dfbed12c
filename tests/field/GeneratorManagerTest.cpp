/*
 * Checks how the generator manager collects the generators under its parent, turns saved levels
 * into their parameters and passes level-ups and openings on to them. StartThree builds generators
 * 1, 2 and 5 and starts either a new game or a record made by RecordWith. Tests then call the
 * manager and read the result from the generators. Some tests edit the loaded record first,
 * because the manager reads its levels from there. In these scenes each time level halves the
 * interval from 5 s, each value level doubles the value from 7, and the chance is its level minus
 * 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "BallTestKit.h"
#include "core/SaveDataJson.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

// Makes the save text for a scene. The fields of each GeneratorData are index, open flag, then the
// levels of time, value and critical chance, so {2, true, 2, 3, 4} is generator 2 with time level
// 2, value level 3 and chance level 4.
std::string RecordWith(std::initializer_list<GeneratorData> generators, int design = 0) {
    SaveData d;
    d.lastSaveDate = "-8584975396854775808";
    d.ballDesignIndex = design;
    for (const GeneratorData& g : generators) d.levelData_generator.push_back(g);
    return SaveDataJson::ToText(d);
}

class GeneratorManagerTest : public balltest::FieldScene {
protected:
    // Generators 1, 2 and 5 under the parent, with an object without a generator between them.
    void StartThree(const std::string& record = {}) {
        Start(
            [&](Scene& s) {
                // The indexes skip 3 and 4, so a list position is not an index: position 2 holds
                // generator 5.
                g1 = &AddGenerator(s, 1);
                s.CreateObject("Decoration", generatorParent);
                g2 = &AddGenerator(s, 2);
                g5 = &AddGenerator(s, 5);
            },
            record);
    }
    BallGenerator* g1 = nullptr;
    BallGenerator* g2 = nullptr;
    BallGenerator* g5 = nullptr;
};

}  // namespace

TEST_F(GeneratorManagerTest, FirstRunOpensGeneratorOneAtLevelOneAndClosesTheRest) {
    StartThree();
    // Three and not four: the decoration has no generator and is passed over.
    ASSERT_EQ(generators->list_ballGenerators.size(), 3u);
    EXPECT_EQ(generators->list_ballGenerators[0].get(), g1);
    EXPECT_EQ(generators->list_ballGenerators[2].get(), g5);

    EXPECT_EQ(g1->currentState(), BallGenerator::state::Generating);
    EXPECT_FLOAT_EQ(g1->duration_time, 5.0f);
    EXPECT_EQ(g1->value_ball(), 7);
    EXPECT_EQ(g1->rate_criticalBall, 0);
    EXPECT_FALSE(g1->obj_islandLocked->activeSelf());
    for (BallGenerator* g : {g2, g5}) {
        EXPECT_EQ(g->currentState(), BallGenerator::state::Idling);
        EXPECT_TRUE(g->obj_islandLocked->activeSelf());
    }

    const auto& records = loader->saveData_loaded->levelData_generator;
    // A new game also writes one record per generator, in list order, closed ones included.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].index, 1);
    EXPECT_TRUE(records[0].isOpen);
    EXPECT_EQ(records[0].level_value, 1);
    EXPECT_EQ(records[2].index, 5);
    EXPECT_FALSE(records[2].isOpen);
    EXPECT_EQ(records[2].level_time, 0);
}

TEST_F(GeneratorManagerTest, SavedLevelsBecomeIntervalValueAndChance) {
    StartThree(RecordWith({{1, true, 1, 1, 1}, {2, true, 2, 3, 4}, {5, true, 3, 1, 11}}, 1));
    // Time level 2 halves 5 s to 2.5 s, value level 3 gives 7 x 4 = 28 and chance level 4 gives 3.
    EXPECT_FLOAT_EQ(g2->duration_time, 2.5f);
    EXPECT_EQ(g2->value_ball(), 28);
    EXPECT_EQ(g2->rate_criticalBall, 3);
    EXPECT_FLOAT_EQ(g5->duration_time, 1.25f);
    EXPECT_EQ(g5->rate_criticalBall, 10);
    EXPECT_EQ(generators->selectBallMaterialIndex(), 1);
    // In the test materials red is the design and green the generator index, each divided by 10.
    EXPECT_EQ(g5->ballMaterial->color, glm::vec4(0.1f, 0.5f, 0.5f, 1.0f));  // design 1, generator 5
}

struct CountRow {
    const char* name;
    bool open1, open2, open5;
    int count;
};

// WithParamInterface adds the rows to the existing fixture, which is not a parameterized test
// itself.
class GeneratorManagerCount : public GeneratorManagerTest, public ::testing::WithParamInterface<CountRow> {};

// The result is the highest open index, not the number of open generators: with only generator 5
// open it is 5.
TEST_P(GeneratorManagerCount, ActivateCountIsTheHighestOpenIndex) {
    const CountRow row = GetParam();
    StartThree(RecordWith({{1, row.open1, 1, 1, 1}, {2, row.open2, 1, 1, 1}, {5, row.open5, 1, 1, 1}}));
    EXPECT_EQ(generators->Get_ActivateGeneratorCount(), row.count);
}

// The row names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Open, GeneratorManagerCount,
                         ::testing::Values(CountRow{"OneTwoFive", true, true, true, 5},
                                           CountRow{"OneTwo", true, true, false, 2},
                                           CountRow{"FiveOnly", false, false, true, 5},
                                           CountRow{"None", false, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorManagerTest, NoGeneratorsGiveMaxValueAndCountZero) {
    Start();
    EXPECT_EQ(generators->Get_MaxBallValue(), 0);
    EXPECT_EQ(generators->Get_ActivateGeneratorCount(), 0);
}

TEST_F(GeneratorManagerTest, MaxBallValueCountsClosedGeneratorsWithTheirLastValue) {
    StartThree(RecordWith({{1, true, 1, 1, 1}, {2, true, 1, 4, 1}}));
    // Value level 4 gives 7 x 8 = 56.
    EXPECT_EQ(generators->Get_MaxBallValue(), 56);
    // The -1 values are fillers for a closed generator and do not replace its parameters, so its
    // 56 still counts.
    g2->Initialize(false, -1.0f, -1, 0);
    EXPECT_EQ(generators->Get_MaxBallValue(), 56);
}

// Expected state of generator 1 after one call that carries time level 2, value level 3 and chance
// level 6. A parameter that the type does not touch stays at the new game's 5 s, 7 or 0.
struct LevelUpRow {
    const char* name;
    EnhanceContentsType type;
    float time;
    std::int64_t value;
    int rate;
};

class GeneratorManagerLevelUp : public GeneratorManagerTest, public ::testing::WithParamInterface<LevelUpRow> {};

TEST_P(GeneratorManagerLevelUp, OnlyTheGeneratorTypesChangeTheirOwnParameter) {
    const LevelUpRow row = GetParam();
    StartThree();
    generators->LevelUpCall(row.type, GeneratorData{1, true, 2, 3, 6});
    EXPECT_FLOAT_EQ(g1->duration_time, row.time);
    EXPECT_EQ(g1->value_ball(), row.value);
    EXPECT_EQ(g1->rate_criticalBall, row.rate);
    // The call names generator 1, so the closed generator 2 still has no value.
    EXPECT_EQ(g2->value_ball(), 0);
}

INSTANTIATE_TEST_SUITE_P(Types, GeneratorManagerLevelUp,
                         ::testing::Values(LevelUpRow{"BallTime", EnhanceContentsType::BallTime, 2.5f, 7, 0},
                                           LevelUpRow{"BallValue", EnhanceContentsType::BallValue, 5.0f, 28, 0},
                                           LevelUpRow{"BallCTR", EnhanceContentsType::BallCTR, 5.0f, 7, 5},
                                           LevelUpRow{"Obejct", EnhanceContentsType::Obejct, 5.0f, 7, 0},
                                           LevelUpRow{"Gate", EnhanceContentsType::Gate, 5.0f, 7, 0},
                                           LevelUpRow{"GateCount", EnhanceContentsType::GateCount, 5.0f, 7, 0},
                                           LevelUpRow{"Spike", EnhanceContentsType::Spike, 5.0f, 7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorManagerTest, ASecondInitializeKeepsTheListAndBringsEveryGeneratorUpAgain) {
    StartThree();
    // Added after the list was built, so the second Initialize must not pick it up.
    AddGenerator(rt.scene(), 3);
    // Entry 1 is generator 2. Opening it in the record alone changes nothing on the generator
    // until Initialize reads it again.
    loader->saveData_loaded->levelData_generator[1].isOpen = true;
    loader->saveData_loaded->levelData_generator[1].level_time = 3;
    loader->saveData_loaded->levelData_generator[1].level_value = 1;
    loader->saveData_loaded->levelData_generator[1].level_CTR = 1;

    generators->Initialize();

    EXPECT_EQ(generators->list_ballGenerators.size(), 3u);
    EXPECT_EQ(g2->currentState(), BallGenerator::state::Generating);
    EXPECT_FLOAT_EQ(g2->duration_time, 1.25f);
}

// The record has to hold the open flag and levels before GeneratorOpen, which gets only an index.
// The effect plays at once, but the generator stays idle and locked until the opening has run its
// course.
TEST_F(GeneratorManagerTest, GeneratorOpenRunsTheOpeningWithTheRecordsLevels) {
    StartThree();
    GeneratorData& r = loader->saveData_loaded->levelData_generator[1];
    r.isOpen = true;
    r.level_time = 1;
    r.level_value = 2;
    r.level_CTR = 1;
    generators->GeneratorOpen(2);
    EXPECT_TRUE(g2->eff_islandOpen->isPlaying());
    EXPECT_EQ(g2->currentState(), BallGenerator::state::Idling);
    Frames(12);
    EXPECT_EQ(g2->currentState(), BallGenerator::state::Generating);
    // Value level 2: 7 x 2.
    EXPECT_EQ(g2->value_ball(), 14);
    EXPECT_FALSE(g2->obj_islandLocked->activeSelf());
}

TEST_F(GeneratorManagerTest, PositionOfAnUnknownIndexLogsAndGivesNone) {
    StartThree();
    g5->transform().SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(generators->Get_GeneratorPosition(5), glm::vec3(1.0f, 2.0f, 3.0f));
    // Capturing starts after the valid query, so only the calls with the unknown index are
    // recorded.
    LogCapture log;
    EXPECT_FALSE(generators->Get_GeneratorPosition(9).has_value());
    EXPECT_TRUE(log.Contains("generator index: 9 is None..."));
    generators->LevelUpCall(EnhanceContentsType::BallValue, GeneratorData{9, true, 1, 5, 1});  // nothing to act on
    generators->GeneratorOpen(9);
    // An unknown index is tolerated: the position query logs its message below error level, and
    // the two other calls do nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
