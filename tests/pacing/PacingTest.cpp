// The pacing bot on the real main scene: a new game played for ten minutes of game time, buying the cheapest
// upgrade or opening in the enhancement menu as soon as it is affordable, meets the first two milestones of
// the economy: the first upgrade within about 30 s and island 2 within about 10 minutes.
#include <gtest/gtest.h>

#include <cstdio>

#include "scene/SceneTestKit.h"
#include "core/SaveLoader.h"
#include "pacing/EnhanceBuyBot.h"

namespace {

TEST(PacingTest, TenMinutesFromANewGameReachTheFirstUpgradeAndIslandTwo) {
    scenetest::TempStore store;
    engine::Random::Seed(20240101);
    EnhanceBuyBot bot;
    engine::Runtime runtime;
    runtime.SetWaitForWorkers(true);
    runtime.LoadScene([](engine::Scene& scene) {
        scene::BuildMainScene(scene);
        EnhanceBuyBot::EnsureMenu(scene);
    });
    bot.Play(runtime, 600.0);
    std::printf("%s", bot.Timeline(5).c_str());

    const auto& bought = bot.purchases();
    const EnhanceBuyBot::Purchase* firstUpgrade = nullptr;
    const EnhanceBuyBot::Purchase* island2 = nullptr;
    for (const auto& p : bought) {
        if (!p.offer.opening && !firstUpgrade) firstUpgrade = &p;
        if (p.offer.opening && p.offer.mode == EnhanceMenuType::Island && p.offer.index == 2) island2 = &p;
    }
    ASSERT_NE(firstUpgrade, nullptr);
    EXPECT_LE(firstUpgrade->time, 30.0);
    ASSERT_NE(island2, nullptr) << "island 2 was not opened within ten minutes";
    EXPECT_LE(island2->time, 600.0);

    // Every purchase reached the save record: a level each, three or four levels an opening.
    const SaveData& record = *SaveLoader::Inst()->saveData_loaded;
    int levels = 0;
    for (const IslandData& i : record.levelData_island)
        levels += i.level_stageObejct + i.level_gate + i.level_gateCount + i.level_spike;
    for (const GeneratorData& g : record.levelData_generator) levels += g.level_time + g.level_value + g.level_CTR;
    int expected = 4 + 3;  // island 1 and generator 1 of a new game
    for (const auto& p : bought)
        expected += p.offer.opening ? (p.offer.mode == EnhanceMenuType::Island ? 4 : 3) : 1;
    EXPECT_EQ(levels, expected);
}

}  // namespace
