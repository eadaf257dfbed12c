// Headless play of the real main scene: start-up from a stored record, income, and where the balls go.
#include <gtest/gtest.h>

#include <cstdio>

#include "SceneTestKit.h"
#include "field/IslandCont.h"
#include "field/IslandManager.h"

namespace {

using scenetest::BallLedger;
using scenetest::Coins;
using scenetest::Levels;
using scenetest::Play;
using scenetest::Record;
using scenetest::TempStore;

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

// Everything open at high levels for ten minutes of game time: no ball is left on the field and the number
// in play stays bounded.
TEST(MainScenePlayTest, TenMinutesWithEverythingOpenStrandsNoBall) {
    TempStore store;
    Levels lv;
    lv.stage = 25;
    lv.gate = 25;
    lv.gateCount = 5;
    lv.spike = 3;
    lv.time = 20;
    lv.value = 20;
    lv.chance = 15;
    store.Put(Record(5, 7, lv));
    engine::Random::Seed(2);
    engine::Runtime rt;
    rt.SetWaitForWorkers(true);
    rt.LoadScene(scene::BuildMainScene);
    BallLedger ledger;

    Play(rt, ledger, 5.0f);
    // Expected balls per second at these levels; a ball lives at most a minute.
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
        EXPECT_EQ(ledger.OlderThan(60.0), 0) << "after minute " << minute + 1;
    }
    for (glm::vec3 p : ledger.PositionsOlderThan(60.0)) ADD_FAILURE() << "stranded at " << p.x << ", " << p.y << ", " << p.z;
    std::printf("  launched %d, returned %d, in play max %d (bound %d), pool %d, longest life %.1f s, coins %lld\n",
                ledger.launches(), ledger.returns(), ledger.maxInPlay(), bound, ledger.pooled(), ledger.longestLife(),
                static_cast<long long>(Coins()));
    EXPECT_GT(ledger.launches(), static_cast<int>(perSecond * 600.0f * 0.9f));
    EXPECT_LE(ledger.maxInPlay(), bound);
    // Steady state: the second five minutes need no more balls in play than the first.
    EXPECT_LE(ledger.maxInPlay(), maxFirstHalf + maxFirstHalf / 4 + 2);
    EXPECT_LE(ledger.pooled(), bound);
}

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
