// The debug menu: its toggle, the currency buttons, the day buttons, the master-data reload with its label,
// and the save delete that starts a fresh game with the sound manager and its volumes kept.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveTestScene.h"
#include "debug/BuildDebugCanvas.h"
#include "debug/DebugCanvas.h"
#include "engine/clock/WallClock.h"
#include "engine/log/EscapeControlCharacters.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiRect.h"
#include "masterdata/DataBase.h"
#include "progression/DaytimeManager.h"
#include "scene/DevTools.h"
#include "scene/SceneTestKit.h"
#include "sound/SoundManager.h"
#include "ui/kit/HButton.h"

#include "SheetServer.h"

namespace {

using scenetest::TempStore;
constexpr float kFrame = 1.0f / 45.0f;

// ---- the menu alone ----

TEST(DebugCanvasMenu, TheToggleShowsAndHidesThePanel) {
    engine::Runtime rt;
    DebugCanvas* menu = nullptr;
    rt.LoadScene([&](engine::Scene& scene) { menu = &BuildDebugCanvas(scene); });
    rt.Step(kFrame);
    ASSERT_TRUE(menu->obj_mainUI);
    std::vector<bool> shown{menu->obj_mainUI->activeSelf()};
    for (int i = 0; i < 3; ++i) {
        menu->DebugMenuActivate();
        shown.push_back(menu->obj_mainUI->activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
}

// ---- the real main scene with the menu, on a fixed clock in the day phase ----

class DebugMainScene : public ::testing::Test {
protected:
    DebugMainScene() {
        engine::WallClock::Install(clock);
        engine::Random::Seed(3);
        rt.SetWaitForWorkers(true);
        rt.LoadScene(scene::MainSceneBuilder({.debugMenu = true}));
    }
    ~DebugMainScene() override {
        engine::Time::SetTimeScale(1.0f);
        engine::WallClock::Install(nullptr);
    }
    void Run(float seconds) { rt.StepSeconds(seconds, kFrame); }
    // Runs until the wallet holds the record's balance and the opening cover is gone.
    void Started() { Run(2.0f); }
    DebugCanvas& Menu() {
        DebugCanvas* menu = rt.scene().FindComponent<DebugCanvas>(true);
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static SaveData Stored() {
        const engine::StoreRead read = engine::DeviceStore::Get()->Read("key_playerSaveData");
        return SaveDataJson::FromText(read.Value().value_or("")).value_or(SaveData{});
    }

    TempStore store;  // before the clock and the runtime: it outlives them
    std::shared_ptr<engine::FixedZoneClock> clock =
        std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2024, 1, 1));  // minute 0: day
    engine::Runtime rt;
};

TEST_F(DebugMainScene, CurrencyButtonsAddTheirExactAmounts) {
    Started();
    GameWatcher& wallet = *GameWatcher::Inst();
    struct Case {
        const char* what;
        void (DebugCanvas::*press)();
        std::int64_t coins;
        std::int32_t gems;
    };
    const Case cases[] = {
        {"1M", &DebugCanvas::GetCoin_1M, 1'000'000, 0},
        {"100M", &DebugCanvas::GetCoin_100M, 100'000'000, 0},
        {"100B: 1e11 in single precision", &DebugCanvas::GetCoin_100B, 99'999'997'952, 0},
        {"100T: 1e14 in single precision", &DebugCanvas::GetCoin_100T, 100'000'000'376'832, 0},
        {"1000 gems", &DebugCanvas::GetGem_1k, 0, 1000},
    };
    for (const Case& c : cases) {
        const std::int64_t coin = wallet.coin();
        const std::int32_t gem = wallet.gem();
        (Menu().*c.press)();
        EXPECT_EQ(wallet.coin() - coin, c.coins) << c.what;
        EXPECT_EQ(wallet.gem() - gem, c.gems) << c.what;
        Run(0.2f);
    }
    // The gems went through the wallet's gem path, which always saves.
    EXPECT_EQ(Stored().gem, wallet.gem());
}

// The buttons are bound to their handlers: a tap on the toggle opens the panel, one on a button runs it.
TEST_F(DebugMainScene, TapsOnTheMenuButtonsRunTheirHandlers) {
    Started();
    engine::UiCanvas::LayoutAll();
    engine::SceneObject& menuRoot = Menu().object();
    auto centreOf = [&](const char* name) {
        engine::SceneObject* o = menuRoot.FindChild(name);
        EXPECT_NE(o, nullptr) << name;
        const auto corners = o->GetComponent<engine::UiRect>()->WorldCorners();
        return glm::vec2((corners[0] + corners[2]) * 0.5f);
    };
    DebugCanvas& menu = Menu();
    engine::UiEventSystem::Tap(centreOf("DebugToggle"));
    ASSERT_TRUE(menu.obj_mainUI->activeSelf());
    engine::UiCanvas::LayoutAll();
    const std::int64_t coin = GameWatcher::Inst()->coin();
    engine::UiEventSystem::Tap(centreOf("Coin1M"));
    EXPECT_EQ(GameWatcher::Inst()->coin() - coin, 1'000'000);
    engine::UiEventSystem::Tap(centreOf("Night"));
    EXPECT_EQ(DaytimeManager::Inst()->currentDayType(), DayType::Night);
    engine::UiEventSystem::Tap(centreOf("DebugToggle"));
    EXPECT_FALSE(menu.obj_mainUI->activeSelf());
}

// The open menu in windows of five shapes, set after the scene was built: every button lies whole inside the
// window, takes a tap at its middle and near its corners, and overlaps no other.
TEST_F(DebugMainScene, TheOpenMenusButtonsLieInsideEveryWindowAndTakeTheirTaps) {
    const glm::ivec2 window(engine::Screen::size());
    Started();
    Menu().DebugMenuActivate();
    struct Box {
        glm::vec2 min, max;
        std::string name;
    };
    for (const auto& [w, h] : {std::pair{360, 640}, std::pair{540, 960}, std::pair{1080, 2400}, std::pair{1280, 720},
                               std::pair{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        Run(0.1f);
        engine::UiCanvas::LayoutAll();
        std::vector<Box> boxes;
        for (HButton* button : Menu().object().GetComponentsInChildren<HButton>()) {
            const auto corners = button->object().GetComponent<engine::UiRect>()->WorldCorners();
            Box b{glm::vec2(corners[0]), glm::vec2(corners[0]), button->object().name()};
            for (const auto& c : corners) {
                b.min = glm::min(b.min, glm::vec2(c));
                b.max = glm::max(b.max, glm::vec2(c));
            }
            SCOPED_TRACE(b.name);
            EXPECT_GE(b.min.x, 0.0f);
            EXPECT_GE(b.min.y, 0.0f);
            EXPECT_LE(b.max.x, static_cast<float>(w));
            EXPECT_LE(b.max.y, static_cast<float>(h));
            for (glm::vec2 share : {glm::vec2(0.5f), glm::vec2(0.1f), glm::vec2(0.9f), glm::vec2(0.1f, 0.9f), glm::vec2(0.9f, 0.1f)}) {
                const engine::UiGraphic* hit = engine::UiEventSystem::Raycast(b.min + (b.max - b.min) * share);
                EXPECT_TRUE(hit && hit->object().GetComponentInParent<HButton>() == button);
            }
            boxes.push_back(b);
        }
        EXPECT_EQ(boxes.size(), 11u);  // the toggle and ten buttons
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
                    << a.name << " and " << b.name;
            }
    }
    engine::Screen::SetSize(window.x, window.y);
}

TEST_F(DebugMainScene, ADayButtonSetsItsPhaseAtOnceAndItLastsUntilTheNextCheck) {
    Run(5.0f);  // the first phase was set at 3 s
    DaytimeManager& daytime = *DaytimeManager::Inst();
    ASSERT_EQ(daytime.currentDayType(), DayType::Day);
    struct Case {
        const char* what;
        void (DebugCanvas::*press)();
        DayType phase;
    };
    const Case cases[] = {
        {"sunset", &DebugCanvas::SetDayTime_Sunset, DayType::Sunset},
        {"night", &DebugCanvas::SetDayTime_Night, DayType::Night},
    };
    for (const Case& c : cases) {
        (Menu().*c.press)();
        EXPECT_EQ(daytime.currentDayType(), c.phase) << c.what;
        // The clock says day: the next periodic check brings it back, and nothing before it.
        float held = 0.0f;
        while (daytime.currentDayType() == c.phase && held < 30.0f) {
            rt.Step(kFrame);
            held += kFrame;
        }
        EXPECT_EQ(daytime.currentDayType(), DayType::Day) << c.what;
        EXPECT_LE(held, static_cast<float>(daytime.checkDuration) + 2.0f * kFrame) << c.what;
        EXPECT_GT(held, 0.0f) << c.what;
    }
    Menu().SetDayTime_Day();
    EXPECT_EQ(daytime.currentDayType(), DayType::Day);
}

TEST_F(DebugMainScene, DeleteStartsAFreshGameKeepingTheSoundManagerAndItsVolumes) {
    Run(20.0f);
    Menu().GetCoin_100M();
    Menu().GetGem_1k();
    Run(1.0f);
    ASSERT_GT(GameWatcher::Inst()->coin(), 100'000'000);
    SoundManager* sound = SoundManager::Inst();
    ASSERT_NE(sound, nullptr);
    sound->SoundSettingMod(S_Setting{20, 80});
    GameWatcher* oldWallet = GameWatcher::Inst();
    const std::int64_t oldCoin = oldWallet->coin();

    Menu().SaveDataDelete();
    // Play stops and the old wallet takes nothing until the scene is loaded again.
    int frames = 0;
    while (GameWatcher::Inst() == oldWallet) {
        EXPECT_EQ(oldWallet->coin(), oldCoin);
        rt.Step(kFrame);
        ASSERT_LT(++frames, 200);
    }
    // The fresh game: the record it starts from holds nothing of the old one.
    while (SaveLoader::Inst()->currentState() != SaveLoader::state::Idling) {
        rt.Step(kFrame);
        ASSERT_LT(++frames, 400);
    }
    const SaveData fresh = Stored();
    EXPECT_EQ(fresh.coin, 0);
    EXPECT_EQ(fresh.gem, 0);
    for (const IslandData& island : fresh.levelData_island) {
        EXPECT_EQ(island.isOpen, island.islandIndex == 1) << island.islandIndex;
        EXPECT_LE(island.level_gate, 1) << island.islandIndex;
    }
    Run(2.0f);
    EXPECT_EQ(GameWatcher::Inst()->gem(), 0);
    EXPECT_LT(GameWatcher::Inst()->coin(), 1'000);
    // The one kept object: the same sound manager, volumes as they were.
    EXPECT_EQ(SoundManager::Inst(), sound);
    EXPECT_EQ(sound->Volume_Sound, 20);
    EXPECT_EQ(sound->Volume_BGM, 80);
    // The scene is whole again, the menu included, and it plays.
    EXPECT_NE(rt.scene().FindComponent<DebugCanvas>(true), nullptr);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    Run(20.0f);
    EXPECT_GT(GameWatcher::Inst()->coin(), 0);
}

// ---- the master-data reload and its label ----

class DebugReload : public ::testing::Test {
protected:
    DebugReload() {
        for (const char* sheet : sheettest::kSheets) server.Set(sheet, {200, sheettest::Shipped(sheet)});
        rt.LoadScene([&](engine::Scene& scene) {
            db = &scene.CreateObject("Managers").AddComponent<DataBase>();
            menu = &BuildDebugCanvas(scene);
        });
        db->SetSheetService(server.Address(), "Test_Sheet_0123456789abcdefghijABCDEFGHIJ_xy");
        db->mSO_WorldParameter->parameter_balls = {Parameter_Ball{.index = 99}};
        rt.Step(kFrame);
    }
    std::string Label() const { return menu->tmp_SOreloadState->text(); }
    // Steps until the condition holds (the requests take real milliseconds); the labels seen, one per change.
    std::vector<std::string> RunUntil(const std::function<bool()>& done) {
        std::vector<std::string> seen{Label()};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            rt.Step(kFrame);
            if (Label() != seen.back()) seen.push_back(Label());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen;
    }
    bool Reloaded() const { return db->mSO_WorldParameter->parameter_balls.size() > 1; }

    sheettest::SheetServer server;
    engine::Runtime rt;
    DataBase* db = nullptr;
    DebugCanvas* menu = nullptr;
};

TEST_F(DebugReload, TheLabelShowsTheStartThenFinishOfEachReload) {
    const std::string before = Label();
    EXPECT_NE(before, DebugCanvas::kReloadStart);
    menu->MasterSOReload();
    EXPECT_EQ(Label(), DebugCanvas::kReloadStart);
    EXPECT_EQ(RunUntil([&] { return Label() == DebugCanvas::kReloadFinish; }),
              (std::vector<std::string>{DebugCanvas::kReloadStart, DebugCanvas::kReloadFinish}));
    EXPECT_TRUE(Reloaded());
    // Another one sets its own start and end.
    menu->MasterSOReload();
    EXPECT_EQ(Label(), DebugCanvas::kReloadStart);
    EXPECT_EQ(RunUntil([&] { return Label() == DebugCanvas::kReloadFinish; }).back(), DebugCanvas::kReloadFinish);
}

TEST_F(DebugReload, TwoReloadsStartedTogetherBothRunToTheirEnd) {
    engine::LogCapture log;
    // Each sheet read is one info line of its body; a reload's last one comes just before its label is set.
    auto sheetsRead = [&] {
        int n = 0;
        for (const auto& line : log.Lines())
            for (const char* sheet : sheettest::kSheets) n += line.text == engine::EscapeControlCharacters(sheettest::Shipped(sheet));
        return n;
    };
    menu->MasterSOReload();
    menu->MasterSOReload();
    EXPECT_EQ(Label(), DebugCanvas::kReloadStart);
    RunUntil([&] { return sheetsRead() >= 16; });
    EXPECT_EQ(sheetsRead(), 16);
    EXPECT_EQ(server.Targets().size(), 16u);
    EXPECT_EQ(Label(), DebugCanvas::kReloadFinish);
    EXPECT_TRUE(Reloaded());
}

TEST_F(DebugReload, AFailedReloadKeepsTheStartLabelAndEveryOldTable) {
    server.Set("Parameter_Spike", {500, "down"});
    engine::LogCapture log;
    menu->MasterSOReload();
    // The failed request's line, then the routine's end with the error.
    RunUntil([&] { return log.Count(engine::LogLevel::Error) >= 2; });
    for (int i = 0; i < 5; ++i) rt.Step(kFrame);
    EXPECT_EQ(Label(), DebugCanvas::kReloadStart);
    EXPECT_FALSE(Reloaded());
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
}

// ---- the delete against a store that refuses it ----

class DebugDelete : public SaveTestScene {};

TEST_F(DebugDelete, ADeleteTheStoreRefusesReloadsNothingAndPlayGoesOnAtItsSpeed) {
    DebugCanvas* menu = nullptr;
    SaveData record;
    record.coin = 77;
    store->Seed("key_playerSaveData", SaveDataJson::ToText(record));
    StartIdle([&](engine::Scene& scene) { menu = &BuildDebugCanvas(scene); });
    store->failDelete = true;
    engine::Time::SetTimeScale(1.5f);
    engine::LogCapture log;
    menu->SaveDataDelete();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Frames(5);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_TRUE(log.Contains("not reloaded"));
    EXPECT_EQ(runtime->scene().FindComponent<DebugCanvas>(true), menu);  // the same scene
    EXPECT_FALSE(loader->closedForDelete());
    EXPECT_EQ(loader->saveData_loaded->coin, 77);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DebugDelete, ADeleteThatWorkedLoadsTheSceneAgainAtTheNormalSpeed) {
    DebugCanvas* menu = nullptr;
    StartIdle([&](engine::Scene& scene) { menu = &BuildDebugCanvas(scene); });
    engine::Time::SetTimeScale(1.5f);
    const engine::LifeWatch oldMenu = menu->Watch();
    const engine::LifeWatch oldLoader = loader->Watch();
    menu->SaveDataDelete();
    ASSERT_GT(FramesUntil([&] { return !oldMenu.Alive(); }), 0);
    EXPECT_FALSE(oldLoader.Alive());
    EXPECT_NE(SaveLoader::Inst(), nullptr);  // built again
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Two presses in quick succession: the second is refused while the first runs. One delete, one fresh record,
// one reload, and the new scene plays at the normal speed.
TEST_F(DebugDelete, ASecondPressWhileADeleteRunsIsRefused) {
    DebugCanvas* menu = nullptr;
    SaveData record;
    record.coin = 77;
    store->Seed("key_playerSaveData", SaveDataJson::ToText(record));
    StartIdle([&](engine::Scene& scene) { menu = &BuildDebugCanvas(scene); });
    const engine::LifeWatch oldMenu = menu->Watch();
    engine::LogCapture log;
    menu->SaveDataDelete();
    menu->SaveDataDelete();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_GT(FramesUntil([&] { return !oldMenu.Alive(); }), 0);
    EXPECT_TRUE(log.Contains("save data: the delete is refused"));
    EXPECT_FALSE(log.Contains("not reloaded"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
    const auto changes = store->Changes();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].isDelete);
    EXPECT_EQ(SaveDataJson::FromText(changes[1].value)->coin, 0);
    EXPECT_EQ(loader->saveData_loaded->coin, 0);
}

}  // namespace
