/*
 * Starts a wallet from a saved record with the header registered beside it, and checks that
 * balance changes reach the counters. Each test calls StartWith and then runs frames until the
 * wallet holds the saved coins. The header's coin_now and gem_now are expected to take a new total
 * at once while the texts count up over later frames, so totals are checked right after a call and
 * texts some frames later.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "StartupSteps.h"
#include "core/GameWatcher.h"
#include "core/SaveDataJson.h"
#include "core/SaveTestScene.h"
#include "engine/render/Screen.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "field/BallGeneratorManager.h"
#include "field/IslandManager.h"
#include "ui/hud/BuildHeader.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/UI_Manager.h"

namespace {

std::string Record(std::int64_t coin, std::int32_t gem) {
    SaveData d;
    d.coin = coin;
    d.gem = gem;
    d.lastSaveDate = "-8584975396854775808";
    return SaveDataJson::ToText(d);
}

// The wallet and its start-up with the header registered in the screen registry.
class HeaderWalletTest : public SaveTestScene {
protected:
    void StartWith(std::int64_t coin, std::int32_t gem) {
        engine::Screen::SetSize(1080, 1920);
        // Seeded before Start, so that the load during start-up finds this record.
        store->Seed("key_playerSaveData", Record(coin, gem));
        Start([&](engine::Scene& scene) {
            scene.CreateObject("IslandManager").AddComponent<IslandManager>();
            scene.CreateObject("BallGeneratorManager").AddComponent<BallGeneratorManager>();
            wallet = &scene.CreateObject("GameWatcher").AddComponent<GameWatcher>();
            engine::UiCanvas& canvas = engine::UiFactory::Canvas(scene, "Canvas");
            auto& registry = canvas.object().AddComponent<UI_Manager>();
            header = &BuildHeader(canvas.object(), &registry);
            AddStartupSteps(scene, "UI_Header");
        });
    }
    std::string Coin() const { return header->tmp_coin->text(); }
    std::string Gem() const { return header->tmp_gem->text(); }

    GameWatcher* wallet = nullptr;
    UI_Header* header = nullptr;
};

}  // namespace

TEST_F(HeaderWalletTest, StartUpCountsTheCountersUpFromZeroToTheSavedBalances) {
    StartWith(1234567, 42);
    ASSERT_GT(FramesUntil([&] { return wallet->coin() == 1234567; }), 0);
    EXPECT_EQ(header->coin_now, 1234567);
    EXPECT_EQ(header->gem_now, 42);
    Frame();  // counting from 0, in the old (empty) unit
    EXPECT_EQ(Coin().find('M'), std::string::npos) << Coin();
    Frames(4);
    EXPECT_EQ(Coin(), "1.2M");
    EXPECT_EQ(Gem(), "42");
}

TEST_F(HeaderWalletTest, EveryWalletChangeMovesItsCounterWithTheCallersWait) {
    StartWith(100, 5);
    ASSERT_GT(FramesUntil([&] { return wallet->coin() == 100; }), 0);
    Frames(5);
    ASSERT_EQ(Coin(), "100");

    // The amount is a change, not a new balance: 100 + 1900 gives 2000.
    wallet->Set_Coin(1900, 0.0f);
    EXPECT_EQ(header->coin_now, 2000);
    Frames(5);
    EXPECT_EQ(Coin(), "2K");

    wallet->Set_Coin_ForceSave(-500, 1.0f);  // waits 1 s before it counts
    EXPECT_EQ(header->coin_now, 1500);
    Frames(7);  // 0.875 s
    EXPECT_EQ(Coin(), "2K");
    // Together with the 7 frames above this makes 15 frames of 0.125 s, or 1.875 s: the 1 s wait
    // and then time to count from 2000 down to 1500.
    Frames(8);
    EXPECT_EQ(Coin(), "1.5K");

    wallet->Set_Gem(10, 0.0f);
    // No frame runs between the two calls, so the gem counter gets a second target before it has
    // moved: 5 + 10 + 1 = 16. The coins go from 1500 back to 2000.
    wallet->Set_CoinAndGem(500, 1, 0.0f);
    EXPECT_EQ(header->gem_now, 16);
    EXPECT_EQ(header->coin_now, 2000);
    Frames(5);
    EXPECT_EQ(Gem(), "16");
    EXPECT_EQ(Coin(), "2K");
}
