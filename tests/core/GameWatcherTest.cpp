/*
 * Checks the game's wallet: how it takes its coin and gem balances from the save record, how
 * changes reach the store, and how the start-up sequence runs on from there. A test seeds the
 * store, starts a scene and steps frames; the loader reads the record, and the wallet copies the
 * balances once the loader is idle. Changes go the other way, first into the wallet and the loaded
 * record, then into the store if a save is made. Until the copy is done changes are refused, so
 * tests step frames before they earn or spend.
 */
#include "core/GameWatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>

#include "SaveTestScene.h"
#include "StartupSteps.h"
#include "core/SaveDataJson.h"
#include "engine/log/Log.h"
#include "engine/store/StoreFaults.h"
#include "engine/time/Time.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "field/BallGeneratorManager.h"
#include "field/IslandManager.h"
#include "progression/BaseUpgradeManager.h"
#include "ui/kit/UI_OpenScreen.h"

using engine::Task;

namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

// The date is fixed, so two calls with the same balances give the same text. The locked-file test
// relies on this when it compares the file's content with Record(100, 5).
std::string Record(std::int64_t coin, std::int32_t gem) {
    SaveData d;
    d.coin = coin;
    d.gem = gem;
    d.lastSaveDate = "-8584975396854775808";
    return SaveDataJson::ToText(d);
}

// The wallet with the play-field managers that its start-up calls (empty: no islands, no generators).
GameWatcher& AddWallet(engine::Scene& scene) {
    scene.CreateObject("IslandManager").AddComponent<IslandManager>();
    scene.CreateObject("BallGeneratorManager").AddComponent<BallGeneratorManager>();
    return scene.CreateObject("GameWatcher").AddComponent<GameWatcher>();
}

// The pointers lead into the current scene and are dead after runtime.reset(), so each start sets
// the ones it needs anew. The event count belongs to the test and is not reset by a new start.
class GameWatcherTest : public SaveTestScene {
protected:
    // A scene with a stored balance, run until the wallet holds it.
    void StartWallet(std::int64_t coin = 100, std::int32_t gem = 5) {
        store->Seed("key_playerSaveData", Record(coin, gem));
        StartIdle([&](engine::Scene& scene) {
            wallet = &AddWallet(scene);
            wallet->event_coinMod.AddListener([this] { ++events; });
        });
        // The loader is idle by now, but the wallet copies on a later frame, so one more is
        // stepped. The check after it only leaves this helper when it fails; the test itself goes
        // on.
        Frame();
        ASSERT_EQ(wallet->coin(), coin);
    }
    std::size_t Writes() { return store->RecordWrites().size(); }
    // The wallet with every manager and screen of its start-up but the one named, started on the stored
    // record.
    void StartWithScreens(std::string_view without = {}) {
        Start([this, without](engine::Scene& scene) {
            wallet = &AddWallet(scene);
            const StartupSteps steps = AddStartupSteps(scene, without);
            offers = steps.offers;
            header = steps.header;
            cover = steps.cover;
        });
    }
    // The wallet and the opening cover on the screens, started on the stored record.
    UI_OpenScreen* StartWithCover() {
        StartWithScreens();
        return cover;
    }

    GameWatcher* wallet = nullptr;
    SpecialOfferManager* offers = nullptr;
    UI_Header* header = nullptr;
    UI_OpenScreen* cover = nullptr;
    int events = 0;
};

}  // namespace

TEST_F(GameWatcherTest, StartUpWaitsThroughTheLoadHoldThenCopiesTheBalances) {
    store->Seed("key_playerSaveData", Record(100, 5));
    Start([&](engine::Scene& scene) { wallet = &AddWallet(scene); });
    int waiting = 0;
    // The first frame is stepped in the loop header, so the body sees just those frames after
    // which the loader is still busy. If the tenth frame ends the hold, nine have been counted.
    // The limit of 50 stops the test if the loader doesn't get idle.
    for (Frame(0.001f); !Idling(); Frame(0.001f)) {
        EXPECT_EQ(wallet->coin(), 0);
        EXPECT_EQ(wallet->gem(), 0);
        ASSERT_LT(++waiting, 50);
    }
    EXPECT_GE(waiting, 9);  // 10 ms of 1 ms frames
    Frame(0.001f);
    EXPECT_EQ(wallet->coin(), 100);
    EXPECT_EQ(wallet->gem(), 5);
    EXPECT_TRUE(store->RecordWrites().empty());  // copying saves nothing
}

// From the first frame the record is in memory, but the wallet copies its balances only once the loader is
// idle: a change in between would start from the wallet's 0 and overwrite the stored balances.
TEST_F(GameWatcherTest, ChangesBeforeTheWalletHoldsTheStoredBalancesAreRefused) {
    struct Case {
        const char* name;
        std::function<Task<>()> change;
        const char* refusal;
        std::int64_t coinAfter;  // the same change once the wallet holds the balances
        std::int32_t gemAfter;
    };
    // The sums start from the stored 1234 coins and 5 gems: 1234 + 10 = 1244 and 5 + 3 = 8. A
    // change built on the wallet's early 0 would give 10 and 3.
    const Case cases[] = {
        {"coin", [&] { return wallet->Set_Coin(10, 0.0f); }, "wallet: the coin change is refused", 1244, 5},
        {"forced coin", [&] { return wallet->Set_Coin_ForceSave(10, 0.0f); }, "wallet: the coin change is refused", 1244, 5},
        {"gem", [&] { return wallet->Set_Gem(3, 0.0f); }, "wallet: the gem change is refused", 1234, 8},
        {"coin and gem", [&] { return wallet->Set_CoinAndGem(10, 3, 0.0f); },
         "wallet: the coin and gem change is refused", 1244, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        events = 0;
        store->Seed("key_playerSaveData", StoredRecord(1234, 5));
        const std::size_t writes = Writes();
        Start([&](engine::Scene& scene) {
            wallet = &AddWallet(scene);
            wallet->event_coinMod.AddListener([this] { ++events; });
        });
        // One millisecond is needed here: the usual frame of an eighth of a second would run past
        // the 10 ms hold and leave no moment in which the record is loaded but the loader is busy.
        Frame(0.001f);
        ASSERT_NE(loader->saveData_loaded, nullptr);  // the record is in memory, the loader not idle yet
        ASSERT_FALSE(Idling());
        engine::LogCapture log;
        EXPECT_TRUE(c.change().IsCompleted());
        EXPECT_TRUE(log.Contains(c.refusal));
        EXPECT_EQ(wallet->coin(), 0);
        ASSERT_GT(FramesUntil([&] { return wallet->coin() != 0; }, 50, 0.001f), 0);
        EXPECT_EQ(wallet->coin(), 1234);
        EXPECT_EQ(wallet->gem(), 5);
        EXPECT_EQ(loader->saveData_loaded->coin, 1234);
        EXPECT_EQ(Writes(), writes);
        EXPECT_EQ(Parse(store->Stored()).coin, 1234);
        EXPECT_EQ(events, 0);

        // Once it holds them, the same change counts.
        Task<> after = c.change();
        ASSERT_GT(FramesUntil([&] { return after.IsCompleted(); }), 0);
        EXPECT_EQ(wallet->coin(), c.coinAfter);
        EXPECT_EQ(wallet->gem(), c.gemAfter);
    }
}

TEST_F(GameWatcherTest, StartUpWaitsWhileTheNewRecordIsBeingWritten) {
    // Nothing is seeded, so the loader makes a new record and writes it, and is busy for that time
    // although the record is already in memory.
    Start([&](engine::Scene& scene) { wallet = &AddWallet(scene); });
    Frame();
    ASSERT_EQ(loader->currentState(), SaveLoader::state::Doing);
    loader->saveData_loaded->coin = 50;  // would show if the wallet copied too early
    int waiting = 0;
    for (; !Idling(); Frame()) {
        EXPECT_EQ(wallet->coin(), 0);
        ASSERT_LT(++waiting, 10);
    }
    Frame();
    EXPECT_EQ(wallet->coin(), 50);
}

TEST_F(GameWatcherTest, SetCoinThroughAClosedGateWritesNothingAndSignalsAtOnce) {
    StartWallet();
    const std::size_t writes = Writes();
    Task<> t = wallet->Set_Coin(25, 0.0f);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(wallet->coin(), 125);
    EXPECT_EQ(loader->Get_Coin(), 125);
    // Three more frames show that the write was not merely put off: the 25 coins live in memory
    // until some later save.
    Frames(3);
    EXPECT_EQ(Writes(), writes);
}

TEST_F(GameWatcherTest, SetCoinThroughTheOpenGateSignalsAfterTheWrite) {
    StartWallet();
    // 40 frames of 1/8 s are 5 s, and the frames already used by the start-up take the time past
    // it.
    Frames(40);  // past 5 s: the gate is open
    Task<> t = wallet->Set_Coin(25, 0.0f);
    EXPECT_EQ(wallet->coin(), 125);
    EXPECT_EQ(events, 0);
    ASSERT_GT(FramesUntil([&] { return t.IsCompleted(); }), 0);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(SaveDataJson::FromText(store->Stored())->coin, 125);

    // With the gate closed the event comes during the call, making two, while the number of writes
    // stays at one. The extra coin is in memory and not in the store.
    wallet->Set_Coin(1, 0.0f);  // the gate closed again
    EXPECT_EQ(events, 2);
    Frames(3);
    EXPECT_EQ(Writes(), 1u);
}

TEST_F(GameWatcherTest, ForcedCoinGemAndCombinedChangesSaveWithoutTheEvent) {
    StartWallet();
    struct Case {
        const char* name;
        std::function<Task<>()> change;
        std::int64_t coin;
        std::int32_t gem;
    };
    // The cases share one wallet, so their order matters: 100 - 30 = 70 coins, then 5 + 3 = 8
    // gems, then 70 + 10 = 80 coins and 8 - 2 = 6 gems.
    const Case cases[] = {
        {"forced coin", [&] { return wallet->Set_Coin_ForceSave(-30, 1.0f); }, 70, 5},
        {"gem", [&] { return wallet->Set_Gem(3, 0.0f); }, 70, 8},
        {"coin and gem", [&] { return wallet->Set_CoinAndGem(10, -2, 0.0f); }, 80, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t writes = Writes();
        Task<> t = c.change();
        EXPECT_EQ(wallet->coin(), c.coin);  // at the call
        EXPECT_EQ(wallet->gem(), c.gem);
        ASSERT_GT(FramesUntil([&] { return t.IsCompleted(); }), 0);
        // Each of these calls makes one write of its own, back to back, where a second Set_Coin
        // would be held by the closed gate.
        EXPECT_EQ(Writes(), writes + 1);
        const SaveData saved = *SaveDataJson::FromText(store->Stored());
        EXPECT_EQ(saved.coin, c.coin);
        EXPECT_EQ(saved.gem, c.gem);
    }
    EXPECT_EQ(events, 0);
}

TEST_F(GameWatcherTest, BalancesSaturateAndGemDeltasKeepTheirLow32Bits) {
    struct Case {
        const char* name;
        std::int64_t startCoin;
        std::int32_t startGem;
        std::int64_t coinDelta;
        std::int64_t gemDelta;
        std::int64_t coin;
        std::int32_t gem;
    };
    // Coins stop at the 64-bit limits and gems at the 32-bit ones instead of wrapping, and a
    // balance may go below zero: 100 - 250 = -150. The gem delta is cut to 32 bits before it is
    // added, so 2^32 + 5 counts as 5 and gives 5 + 5 = 10.
    const Case cases[] = {
        {"spend beyond the balance", 100, 5, -250, -9, -150, -4},
        {"coin at the top", kMax64 - 10, 0, 11, 0, kMax64, 0},
        {"coin at the bottom", kMin64 + 10, 0, -11, 0, kMin64, 0},
        {"gem delta of 2^32 + 5", 0, 5, 0, (std::int64_t{1} << 32) + 5, 0, 10},
        {"gem delta 0xFFFFFFFF is -1", 0, 5, 0, 0xFFFFFFFFLL, 0, 4},
        {"gem at the top", 0, kMax32 - 1, 0, 2, 0, kMax32},
        {"gem at the bottom", 0, kMin32 + 1, 0, -2, 0, kMin32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWallet(c.startCoin, c.startGem);
        wallet->Set_Coin(c.coinDelta, 0.0f);
        wallet->Set_Gem(c.gemDelta, 0.0f);
        EXPECT_EQ(wallet->coin(), c.coin);
        EXPECT_EQ(wallet->gem(), c.gem);
        ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
        EXPECT_EQ(SaveDataJson::FromText(store->Stored())->gem, c.gem);
        runtime.reset();
    }
}

TEST_F(GameWatcherTest, ManyChangesInOneFrameAddUp) {
    StartWallet(0, 0);
    for (int i = 1; i <= 50; ++i) wallet->Set_Coin(i, 0.0f);
    wallet->Set_Coin_ForceSave(-5, 0.0f);
    // 1 + 2 + ... + 50 is 1275, and the forced -5 leaves 1270. The forced change raises no event,
    // so the count stays at 50, and its save carries the sum of the earlier changes to the store.
    EXPECT_EQ(wallet->coin(), 1270);
    EXPECT_EQ(events, 50);
    ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
    EXPECT_EQ(SaveDataJson::FromText(store->Stored())->coin, 1270);
}

TEST_F(GameWatcherTest, StartUpBringsUpThePlayFieldFromTheRecord) {
    // The text names just two fields, and the load accepts it. Index 3 differs from the 0 that the
    // generators hold before their start-up, so it shows that the step ran.
    store->Seed("key_playerSaveData", R"({"coin":7,"ballDesignIndex":3})");
    BallGeneratorManager* generators = nullptr;
    StartIdle([&](engine::Scene& scene) {
        wallet = &AddWallet(scene);
        generators = scene.FindComponent<BallGeneratorManager>();
    });
    Frame();
    EXPECT_EQ(wallet->coin(), 7);
    EXPECT_EQ(generators->selectBallMaterialIndex(), 3);  // its start-up read the record
}

TEST_F(GameWatcherTest, TheOpeningCoverStaysUpUntilASecondAfterTheLoadThenFades) {
    store->Seed("key_playerSaveData", Record(3, 0));
    UI_OpenScreen* cover = StartWithCover();
    ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
    auto* alpha = cover->object().GetComponent<engine::UiGroupAlpha>();
    // Short frames place the checks on both sides of the one-second mark: 40 are 0.89 s, 50 are
    // 1.11 s, and after 110, at 2.44 s, the fade is over.
    constexpr float kSmall = 1.0f / 45.0f;
    Frames(40, kSmall);  // under a second of game time
    EXPECT_TRUE(cover->object().activeSelf());
    EXPECT_FLOAT_EQ(alpha->alpha(), 1.0f);
    Frames(10, kSmall);
    EXPECT_LT(alpha->alpha(), 1.0f);  // fading
    Frames(60, kSmall);
    EXPECT_FALSE(cover->object().activeSelf());
}

TEST_F(GameWatcherTest, TheOpeningCoverStaysUpWhileTheStoreCannotBeRead) {
    store->Seed("key_playerSaveData", Record(3, 0));
    // The store's callback holds its own share of the flag, so the flag lives as long as the
    // callback does, and the atomic allows it to be read from another thread.
    auto broken = std::make_shared<std::atomic<bool>>(true);
    store->failRead = [broken](std::string_view, int) { return broken->load(); };
    UI_OpenScreen* cover = StartWithCover();
    auto* alpha = cover->object().GetComponent<engine::UiGroupAlpha>();
    Frames(80);  // 10 s
    EXPECT_EQ(loader->currentState(), SaveLoader::state::InitialLoad);
    EXPECT_TRUE(cover->object().activeSelf());
    EXPECT_FLOAT_EQ(alpha->alpha(), 1.0f);
    EXPECT_EQ(wallet->coin(), 0);

    *broken = false;
    // Clearing the flag is all that is needed: the loader is still trying to read, so the same
    // scene goes on to load and the cover then fades.
    ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
    Frames(30);
    EXPECT_FALSE(cover->object().activeSelf());
    EXPECT_EQ(wallet->coin(), 3);
}

TEST_F(GameWatcherTest, StartUpEndsAtAMissingManager) {
    store->Seed("key_playerSaveData", R"({"coin":7,"ballDesignIndex":3})");
    BallGeneratorManager* generators = nullptr;
    engine::LogCapture log;
    StartIdle([&](engine::Scene& scene) {
        generators = &scene.CreateObject("BallGeneratorManager").AddComponent<BallGeneratorManager>();
        wallet = &scene.CreateObject("GameWatcher").AddComponent<GameWatcher>();
    });
    Frame();
    EXPECT_EQ(wallet->coin(), 7);  // copied before the islands' step
    EXPECT_TRUE(log.Contains("no IslandManager"));
    EXPECT_EQ(generators->selectBallMaterialIndex(), 0);  // never reached
}

TEST_F(GameWatcherTest, StartUpWithoutASaveLoaderEndsWithItsError) {
    engine::LogCapture log;
    runtime = std::make_unique<engine::Runtime>();
    runtime->LoadScene([&](engine::Scene& scene) {
        wallet = &AddWallet(scene);
        cover = AddStartupSteps(scene).cover;
    });
    Frames(24);
    EXPECT_TRUE(log.Contains("start-up: no SaveLoader in the scene"));
    EXPECT_FALSE(log.Contains("start-up: no IslandManager"));
    EXPECT_TRUE(cover->object().activeSelf());  // no later step ran
    wallet->Set_Coin(5, 0.0f);
    EXPECT_EQ(wallet->coin(), 0);
}

// Each step of the start-up sequence needs its manager or screen: where one is missing the sequence ends
// with an error that names it, and no later step runs.
TEST_F(GameWatcherTest, StartUpEndsAtTheFirstMissingStep) {
    struct Case {
        const char* missing;  // empty: nothing
        bool offersCounting, headerSet, coverFaded, offlineChecked;
    };
    // The rows follow the order of the steps, so each row has one more true than the one before: a
    // missing header, for example, still leaves the offers counting but stops the header, the
    // cover and the offline check.
    const Case cases[] = {
        {"SpecialOfferManager", false, false, false, false},
        {"UI_Header", true, false, false, false},
        {"UI_OpenScreen", true, true, false, false},
        {"OfflineEarningManager", true, true, true, false},
        {"", true, true, true, true},
    };
    for (const Case& c : cases) {
        runtime.reset();  // the last case's scene goes first
        store->Seed("key_playerSaveData", Record(7, 2));
        engine::LogCapture log;
        StartWithScreens(c.missing);
        ASSERT_GT(FramesUntil([&] { return Idling(); }), 0) << c.missing;
        Frames(24);  // 3 s: the cover's second and its fade
        const std::string error = std::string("start-up: no ") + c.missing + " in the scene";
        // The name is empty in the last row alone, where no error may appear; the next check uses
        // just the start of the message and so covers errors about other managers too.
        EXPECT_EQ(log.Contains(error), *c.missing != '\0') << c.missing;
        EXPECT_EQ(log.Contains("start-up: no "), *c.missing != '\0') << c.missing;
        EXPECT_EQ(wallet->coin(), 7);
        if (offers) {
            EXPECT_EQ(offers->currentState() == SpecialOfferManager::OfferState::Charging, c.offersCounting) << c.missing;
        }
        if (header) {
            EXPECT_EQ(header->coin_now == 7 && header->gem_now == 2, c.headerSet) << c.missing;
        }
        if (cover) {
            EXPECT_EQ(!cover->object().activeSelf(), c.coverFaded) << c.missing;
        }
        EXPECT_EQ(log.Contains("LastLoginData:"), c.offlineChecked) << c.missing;
        offers = nullptr;
    }
}

TEST_F(GameWatcherTest, TimeScaleFollowsTheGameSpeedUpgrade) {
    engine::LogCapture quiet;  // the base upgrades find no master data here
    BaseUpgradeManager* upgrades = nullptr;
    StartIdle([&](engine::Scene& scene) {
        wallet = &AddWallet(scene);
        upgrades = &scene.CreateObject("BaseUpgradeManager").AddComponent<BaseUpgradeManager>();
    });
    upgrades->param_gameTimerRate = 2.0f;
    wallet->Set_TimeScale_Init();
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    wallet->Set_TimeScale_Zero();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Going to zero doesn't touch the upgrade's rate, so a second Init finds 2 again; the pause
    // needs no memory of the old scale.
    wallet->Set_TimeScale_Init();
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(GameWatcherTest, ASecondWalletRemovesItsOwnComponent) {
    GameWatcher* second = nullptr;
    Start([&](engine::Scene& scene) {
        wallet = &AddWallet(scene);
        second = &scene.CreateObject("Other").AddComponent<GameWatcher>();
    });
    // The first wallet stays the shared one. The later one drops its component alone, so the
    // object it sat on stays in the scene.
    EXPECT_EQ(GameWatcher::Inst(), wallet);
    EXPECT_FALSE(second->IsAlive());
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(second->object()).get() != nullptr);
}

// Once a debug delete has begun the wallet takes no change: nothing the old scene earns or spends before the
// reload reaches the fresh record.
TEST_F(GameWatcherTest, WalletRefusesEveryChangeOnceADebugDeleteHasBegun) {
    StartWallet(100, 5);
    // The delete is started but not awaited, so the four changes below fall between its beginning
    // and its end, and the fifth after it.
    Task<bool> deleted = loader->DEBUG_SaveDataDelete();
    wallet->Set_Coin(50, 0.0f);
    wallet->Set_Coin_ForceSave(-30, 0.0f);
    wallet->Set_Gem(3, 0.0f);
    wallet->Set_CoinAndGem(7, 1, 0.0f);
    ASSERT_GT(FramesUntil([&] { return deleted.IsCompleted(); }), 0);
    wallet->Set_Coin(50, 0.0f);
    Frames(3);
    // The wallet keeps the old 100 coins while the record and the store already hold 0; the two
    // are not brought together before a reload.
    EXPECT_EQ(wallet->coin(), 100);
    EXPECT_EQ(wallet->gem(), 5);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(loader->saveData_loaded->coin, 0);
    EXPECT_EQ(SaveDataJson::FromText(store->Stored())->coin, 0);
}

// While the start-up load waits out a store that another program holds, the cover says what is wrong and
// where, and the wallet refuses every change, not holding the stored balances yet. Once the lock goes, the record
// loads in the same session and the cover says it is loading again before it fades.
TEST_F(GameWatcherTest, WhileTheStoreCannotBeOpenedTheCoverSaysWhyAndTheWalletRefusesChanges) {
    // Order counts here: the record has to be in the file before the other connection locks it,
    // and the lock has to be in place before the scene starts, so that the first load meets it.
    SeedDataFile(Record(100, 5));
    OtherConnection other(dataFile, OtherConnection::kWholeFile);
    UseDataFile();
    UI_OpenScreen* cover = StartWithCover();
    Frames(8);
    EXPECT_EQ(cover->text_status->text(), "Can't save: the file is in use by another program.\nRetrying...");
    EXPECT_EQ(cover->text_file->text(), dataFile);
    engine::LogCapture log;
    wallet->Set_Coin(50, 0.0f);
    wallet->Set_Coin_ForceSave(-30, 0.0f);
    wallet->Set_Gem(3, 0.0f);
    wallet->Set_CoinAndGem(7, 1, 0.0f);
    EXPECT_EQ(wallet->coin(), 0);
    EXPECT_EQ(wallet->gem(), 0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 4);
    EXPECT_TRUE(log.Contains("wallet: the gem change is refused: the balances are not loaded yet"));

    other.Release();
    ASSERT_GT(FramesUntil([&] { return wallet->coin() == 100; }, 40), 0);
    EXPECT_EQ(wallet->gem(), 5);
    EXPECT_EQ(cover->text_status->text(), UI_OpenScreen::kLoading);
    EXPECT_EQ(cover->text_file->text(), "");
    EXPECT_TRUE(cover->object().activeSelf());
    EXPECT_EQ(StoredInDataFile(), Record(100, 5));
}
