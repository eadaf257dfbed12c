/*
 * Lets taps, draws and grants be checked without real screens or real time. SetUp installs the
 * fixed clock and the recording hooks, StartFrom turns a record into stored text and builds the
 * scene on it, and TearDown puts the regular wiring back. A test makes its record with RecordWith
 * and SecondsAgo, calls StartFrom, then reads ScreenLog and the component pointers. Wall-clock
 * time moves only through clock->Advance, while countdowns follow the frames a test runs.
 */
#pragma once
// Scenes for the mini-island and bonus tests: the field's managers (generators 1 to 3 with known values) on an
// in-memory store with a stored record, a fixed wall clock, the bonus manager, the three kinds of mini-island
// and one island gate, with the screens' hooks filled by recorders.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BallTestKit.h"
#include "GateIslandKit.h"
#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "engine/clock/WallClock.h"
#include "engine/render/WorldText.h"
#include "field/BonusHooks.h"
#include "field/FieldHooks.h"
#include "field/GateCont.h"
#include "field/MiniIslandCont_1.h"
#include "field/MiniIslandCont_2.h"
#include "field/MiniIslandCont_3.h"
#include "field/MiniIsland_BonusManager.h"
#include "field/TouchObject.h"
#include "scene/hooks/BonusWiring.h"
#include "scene/hooks/IndicatorWiring.h"
#include "ui/kit/UI_Manager.h"

namespace minitest {

// 2026-03-29 00:30 UTC; the zone is UTC+1 until 01:00 UTC and UTC+2 from then on.
const std::int64_t kNow = engine::TicksFromDate(2026, 3, 29, 0, 30, 0);
// Half an hour after kNow, so advancing the clock by a little more than 30 minutes crosses the
// offset change.
const std::int64_t kSummerTime = engine::TicksFromDate(2026, 3, 29, 1, 0, 0);

// What the mini-islands and the bonus manager asked of the screens.
struct ScreenLog {
    // Taken and returned texts are counted apart, so a test can tell a reused text from a returned
    // one followed by a fresh one.
    int textsHandedOut = 0, textsReturned = 0;
    std::string lastText;
    int barsHandedOut = 0, barsReturned = 0;
    // The fill values in call order: front() is the first frame's, back() the latest.
    std::vector<float> barFills;
    // Sums of the amounts asked for, not numbers of calls.
    int coinIcons = 0, gemIcons = 0;
    std::vector<std::string> coinPopups, gemPopups;
    // Pairs of gate rate in percent and buff time in seconds.
    std::vector<std::pair<int, int>> buffPopups;
    int Popups() const {
        return static_cast<int>(coinPopups.size() + gemPopups.size() + buffPopups.size());
    }
};

class MiniIslandScene : public balltest::FieldScene {
protected:
    void SetUp() override {
        // Runs first, so that the clock and hooks assigned below replace whatever it leaves in
        // place.
        FieldScene::SetUp();
        clock = std::make_shared<engine::FixedZoneClock>(kNow, engine::kTicksPerHour);
        clock->AddOffsetChange(kSummerTime, 2 * engine::kTicksPerHour);
        engine::WallClock::Install(clock);
        // The recorders hold this fixture's address, so they must not be called once the fixture
        // is gone.
        FieldHooks::Set_TextTimer = [this](engine::Transform&, glm::vec3) {
            ++screens.textsHandedOut;
            auto text = std::make_shared<CountdownText>();
            text->SetTimeText = [this](std::string s) { screens.lastText = std::move(s); };
            text->Return = [this] { ++screens.textsReturned; };
            return text;
        };
        FieldHooks::Set_Gauge_Bar = [this](engine::Transform&, glm::vec3) {
            ++screens.barsHandedOut;
            auto bar = std::make_shared<SpawnGauge>();
            bar->Set_FillGauge = [this](float f) { screens.barFills.push_back(f); };
            bar->Return = [this] { ++screens.barsReturned; };
            return bar;
        };
        FieldHooks::Set_GetItemIcon_Coin = [this](int n) { screens.coinIcons += n; };
        FieldHooks::Set_GetItemIcon_Gem = [this](int n) { screens.gemIcons += n; };
        FieldHooks::Get_CoinToString = [](std::int64_t c) { return UI_Manager::Get_CoinToString(c); };
        BonusHooks::UIActivate_GetCoin = [this](std::string s) { screens.coinPopups.push_back(std::move(s)); };
        BonusHooks::UIActivate_GetGem = [this](std::string s) { screens.gemPopups.push_back(std::move(s)); };
        BonusHooks::UIActivate_BuffGateRate = [this](int r, int t) { screens.buffPopups.push_back({r, t}); };
    }
    void TearDown() override {
        // Reset has to come before the wiring, or it could undo it.
        BonusHooks::Reset();
        scene::WireBonusHooks();
        scene::WireIndicatorHooks();
        engine::WallClock::Install(nullptr);
        FieldScene::TearDown();
    }

    // A record with islands 1 to 3 and generators 1 to 3 open; `rewardDates` gives the stamps of mini-islands
    // 1 to 3 (empty: never rewarded).
    static SaveData RecordWith(std::vector<std::string> rewardDates = {}, int openIslands = 3) {
        SaveData d;
        for (int i = 1; i <= 3; ++i) {
            // openIslands closes islands from the top: with 2, island 3 is stored closed, while
            // generator 3 stays open.
            d.levelData_island.push_back(IslandData{i, i <= openIslands, 1, 1, 1, 1});
            d.levelData_generator.push_back(GeneratorData{i, true, 1, 1, 1});
        }
        // Position i belongs to mini-island i + 1. An empty text adds no entry at all, which is
        // how a mini-island that was never rewarded is stored.
        for (std::size_t i = 0; i < rewardDates.size(); ++i)
            if (!rewardDates[i].empty())
                d.miniIslandData_rewardDate.push_back(MiniIslandRewardDate{static_cast<int>(i) + 1, rewardDates[i]});
        return d;
    }
    // A stamp `seconds` before now (negative: after now).
    static std::string SecondsAgo(double seconds) {
        // The product is formed in double before the cast, so 100.5 s keeps its half second.
        return DateStamp::FromUtcTicks(kNow - static_cast<std::int64_t>(seconds * engine::kTicksPerSecond));
    }

    template <typename Mini>
    Mini& AddMini(engine::Scene& s, int index, float cooltime) {
        // Lives until the function returns, so the fields below are assigned while the scope is
        // still open.
        engine::Scene::BuildScope build(s);
        auto& o = s.CreateObject("MiniIsland" + std::to_string(index));
        auto& relay = s.CreateObject("Tap", &o).AddComponent<TouchObject>();
        auto& mini = o.AddComponent<Mini>();
        mini.mTouchObject = &relay;
        mini.obj_locked = &s.CreateObject("Locked", &o);
        mini.obj_ready = &s.CreateObject("Ready", &o);
        // Must be if constexpr: an ordinary if would not compile for a type without
        // obj_buffActivate.
        if constexpr (std::is_same_v<Mini, MiniIslandCont_3>) mini.obj_buffActivate = &s.CreateObject("Buff", &o);
        mini.miniIslandIndex = index;
        mini.cooltime = cooltime;
        islands->miniIslandConts.emplace_back(&mini);
        return mini;
    }

    // Starts the scene from `record`: generator 3's ball is worth 100 at level 1.
    void StartFrom(const SaveData& record, float cooltime = 600.0f) {
        Start(
            [&](engine::Scene& s) {
                db->mSO_WorldParameter->parameter_balls[2].value_base = 100.0f;
                fieldkit::FillTables(*db->mSO_WorldParameter);
                for (int i = 1; i <= 3; ++i) AddGenerator(s, i);
                auto& managers = s.CreateObject("BonusManager");
                bonus = &managers.AddComponent<MiniIsland_BonusManager>();
                // With 30 here, a ball value of 100 and no spread, each coin offer is 30 * 100 =
                // 3000.
                bonus->getRate = 30.0f;
                bonus->randomRate = 0.0f;
                // One entry in each table makes the draw certain: 20 percent for 30 seconds. Tests
                // about the draw itself replace the tables.
                bonus->buffRate_gate = {20};
                bonus->buffTime = {30};
                coinIsland = &AddMini<MiniIslandCont_1>(s, 1, cooltime);
                gemIsland = &AddMini<MiniIslandCont_2>(s, 2, cooltime);
                buffIsland = &AddMini<MiniIslandCont_3>(s, 3, cooltime);
                gate = &AddGate(s);
            },
            SaveDataJson::ToText(record));
        Frame();
        gate->Initialize(1, 1, 1);
        // Shown as 150%. A 20 percent buff is added to it, giving 1.7, where a product would give
        // 1.8; the base of 1.5 keeps the two apart.
        gate->SetBaseRate(1.5f);
    }

    GateCont& AddGate(engine::Scene& s) {
        auto& o = s.CreateObject("Gate");
        auto& g = o.AddComponent<GateCont>();
        g.gateIndex = 1;
        // Of the gate's parts only the label is wired; the collider, body and effect set up in the
        // island tests are not created here.
        g.tmp_rate = &s.CreateObject("Label", &o).AddComponent<engine::WorldText>();
        return g;
    }

    std::string SavedDate(int index) const {
        // Reads the loader's record in memory; an index without an entry gives an empty text.
        for (const auto& e : loader->saveData_loaded->miniIslandData_rewardDate)
            if (e.miniIslandIndex == index) return e.rewardGetDate;
        return {};
    }

    // Shared with WallClock, so advancing it here moves the time the components see.
    std::shared_ptr<engine::FixedZoneClock> clock;
    ScreenLog screens;
    // This and the component pointers below are null until StartFrom; a test that calls Start
    // itself has to set the ones it uses.
    MiniIsland_BonusManager* bonus = nullptr;
    MiniIslandCont_1* coinIsland = nullptr;
    MiniIslandCont_2* gemIsland = nullptr;
    MiniIslandCont_3* buffIsland = nullptr;
    GateCont* gate = nullptr;
};

}  // namespace minitest
