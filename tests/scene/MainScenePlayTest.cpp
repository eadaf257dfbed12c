// Headless play of the real main scene: start-up from a stored record, income, and where the balls go.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "SceneTestKit.h"
#include "field/IslandCont.h"
#include "field/IslandManager.h"
#include "progression/BoosterManager.h"
#include "scene/level/LevelLayout.h"

namespace {

using scenetest::BallLedger;
using scenetest::Coins;
using scenetest::Levels;
using scenetest::Play;
using scenetest::Record;
using scenetest::TempStore;
using scenetest::Where;

TEST(MainScenePlayTest, NewGameEarnsCoinsWithinFifteenSeconds) {
    TempStore store;
    engine::Random::Seed(1);
    engine::Runtime rt;
    rt.SetWaitForWorkers(true);
    rt.LoadScene(scene::BuildMainScene);
    BallLedger ledger;
    Play(rt, ledger, 15.0f);

    EXPECT_GT(Coins(), 0);
    EXPECT_GT(ledger.launches(), 0);
    // A new game: island 1 and generator 1 open, everything else closed.
    auto* generators = BallGeneratorManager::Inst();
    ASSERT_NE(generators, nullptr);
    ASSERT_FALSE(generators->list_ballGenerators.empty());
    for (const auto& g : generators->list_ballGenerators)
        EXPECT_EQ(g->currentState() == BallGenerator::state::Generating, g->index_generator == 1) << g->index_generator;
    for (const auto& island : IslandManager::Inst()->islandConts) {
        EXPECT_EQ(island->saveData.isOpen, island->islandIndex == 1);
        EXPECT_EQ(island->obj_guard->activeSelf(), island->islandIndex != 1) << island->islandIndex;
    }
}

// A ball scale a player can reach: the base upgrade "Ball size" (upgrade 4) at a level of the shipped table,
// with or without the size booster held for the whole run.
struct BallSize {
    const char* name;
    int upgradeLevel;
    bool booster;
    float scale;         // what the generators then give their balls
    double lifeSeconds;  // the longest a ball may take from its generator to a removal zone
};

void PrintTo(const BallSize& size, std::ostream* os) { *os << size.name << " (scale " << size.scale << ")"; }

class MainSceneStrandingTest : public ::testing::TestWithParam<BallSize> {};

// Everything open at high levels for ten minutes of game time: no ball is left on the field and the number
// in play stays bounded, whatever the size of the balls. The largest crowd the lanes (each covers almost four
// times the floor of a new game's ball) and take longer on their way.
TEST_P(MainSceneStrandingTest, TenMinutesWithEverythingOpenStrandsNoBall) {
    const BallSize size = GetParam();
    TempStore store;
    Levels lv;
    lv.stage = 25;
    lv.gate = 25;
    lv.gateCount = 5;
    lv.spike = 3;
    lv.time = 20;
    lv.value = 20;
    lv.chance = 15;
    SaveData record = Record(5, 7, lv);
    record.levelData_baseUpgrade.push_back(S_BaseUpgrade{4, size.upgradeLevel});
    store.Put(record);
    engine::Random::Seed(2);
    engine::Runtime rt;
    rt.SetWaitForWorkers(true);
    rt.LoadScene(scene::BuildMainScene);
    if (size.booster) {
        BoosterManager* boosters = BoosterManager::Inst();
        ASSERT_NE(boosters, nullptr);
        boosters->endTime_ballSizeDown = 24 * 3600;
        boosters->BoostStateChange_BallSize(true);
    }
    BallLedger ledger;

    Play(rt, ledger, 5.0f);
    ASSERT_FLOAT_EQ(BallGenerator::BallScale(), size.scale);
    // Expected balls per second at these levels; a minute's worth bounds the number in play.
    float perSecond = 0.0f;
    for (const auto& g : BallGeneratorManager::Inst()->list_ballGenerators) {
        ASSERT_EQ(g->currentState(), BallGenerator::state::Generating);
        perSecond += 1.0f / g->duration_time;
    }
    const int bound = static_cast<int>(perSecond * 61.0f) + 8;

    int maxFirstHalf = 0;
    for (int minute = 0; minute < 10; ++minute) {
        Play(rt, ledger, 60.0f);
        if (minute == 4) maxFirstHalf = ledger.maxInPlay();
        std::printf("  minute %d: %d in play\n", minute + 1, ledger.inPlay());
        EXPECT_EQ(ledger.OlderThan(size.lifeSeconds), 0) << "after minute " << minute + 1;
    }
    for (glm::vec3 p : ledger.PositionsOlderThan(size.lifeSeconds))
        ADD_FAILURE() << "stranded at " << Where(rt.scene(), p);
    std::printf("  scale %.2f: launched %d, returned %d, in play max %d (bound %d), pool %d, longest life %.1f s, "
                "coins %lld\n",
                size.scale, ledger.launches(), ledger.returns(), ledger.maxInPlay(), bound, ledger.pooled(),
                ledger.longestLife(), static_cast<long long>(Coins()));
    EXPECT_LE(ledger.longestLife(), size.lifeSeconds);
    EXPECT_GT(ledger.launches(), static_cast<int>(perSecond * 600.0f * 0.9f));
    EXPECT_LE(ledger.maxInPlay(), bound);
    // Steady state: the second five minutes need no more balls in play than the first.
    EXPECT_LE(ledger.maxInPlay(), maxFirstHalf + maxFirstHalf / 4 + 2);
    EXPECT_LE(ledger.pooled(), bound);
}

// A new game's balls (upgrade level 0: 1.0, the smallest of the table, and the booster only enlarges) and the
// largest: the last level (1.5) with the booster (1.3).
INSTANTIATE_TEST_SUITE_P(BallScales, MainSceneStrandingTest,
                         ::testing::Values(BallSize{"Smallest", 0, false, 1.0f, 60.0},
                                           BallSize{"Largest", 5, true, scene::LevelLayout::kLargestBallScale, 90.0}),
                         [](const ::testing::TestParamInfo<BallSize>& info) { return std::string(info.param.name); });

// Coins per ball with island 1 alone open at each gate-count level: every level adds a paying gate.
TEST(MainScenePlayTest, EachGateCountLevelRaisesTheCoinsPerBall) {
    double previous = 0.0;
    for (int count = 1; count <= 5; ++count) {
        TempStore store;
        Levels lv;
        lv.gateCount = count;
        store.Put(Record(1, 1, lv));
        engine::Random::Seed(3);
        engine::Runtime rt;
        rt.SetWaitForWorkers(true);
    rt.SetWaitForWorkers(true);
        rt.LoadScene(scene::BuildMainScene);
        BallLedger ledger;
        Play(rt, ledger, 45.0f);
        // No new balls; let the ones in play finish.
        for (const auto& g : BallGeneratorManager::Inst()->list_ballGenerators) g->Initialize(false, -1, -1, -1);
        Play(rt, ledger, 40.0f);
        ASSERT_GT(ledger.launches(), 5);
        EXPECT_EQ(ledger.inPlay(), 0);
        const double perBall = static_cast<double>(Coins()) / ledger.launches();
        std::printf("  gate count %d: %d balls, %.1f coins per ball\n", count, ledger.launches(), perBall);
        // Value 1, rate 1, total value rate 15: 15 coins a gate.
        EXPECT_GE(perBall, 15.0 * count * 0.9) << count;
        EXPECT_GT(perBall, previous + 10.0) << count;
        previous = perBall;
    }
}

}  // namespace
