// The pacing tool's gem player on the real main scene: it buys the cheapest level its gems cover, one after
// another, through the base-upgrade screen, on the shipped table.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "engine/uikit/UiEventSystem.h"
#include "pacing/BaseUpgradeBuyBot.h"
#include "scene/SceneTestKit.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/kit/UI_Manager.h"

namespace {

TEST(BaseUpgradeBuyBotTest, BuysTheCheapestBaseUpgradesItsGemsCover) {
    engine::Screen::SetSize(1080, 1920);
    engine::UiEventSystem::Reset();
    engine::Random::Seed(7);
    scenetest::TempStore store;
    SaveData record = scenetest::Record(1, 1, {});
    record.gem = 60;
    store.Put(record);
    engine::Runtime rt;
    rt.SetWaitForWorkers(true);
    rt.LoadScene(scene::BuildMainScene);
    scenetest::BallLedger ledger;
    scenetest::Play(rt, ledger, 3.0f);  // the opening cover is gone

    BaseUpgradeBuyBot bot;
    bot.scanInterval = 0.5f;
    for (int i = 0; i < 45 * 10; ++i) {
        rt.Step(1.0f / 45.0f);
        engine::StoreWriter::WaitUntilIdle();
        bot.Step();
    }
    std::vector<int> prices;
    for (const auto& p : bot.purchases()) prices.push_back(p.gems);
    EXPECT_EQ(prices, (std::vector<int>{10, 10, 15, 15}));
    EXPECT_EQ(GameWatcher::Inst()->gem(), 10);
    EXPECT_FALSE(UI_Manager::Inst()->mUI_BaseUpgradeManager->object().activeSelf());
    EXPECT_NE(bot.Timeline().find("gems: 60 earned, 50 spent on 4 base upgrades"), std::string::npos) << bot.Timeline();
}

}  // namespace
