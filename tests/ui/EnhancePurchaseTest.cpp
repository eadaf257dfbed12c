/*
 * Follows a purchase, either a level-up or the opening of a locked index, from the tap to the
 * wallet, the saves, the play field and the menu. A tap takes the price and puts the menu into
 * Saving; UntilIdle then runs the flow to its end, after which taps count again. The data is read
 * in three places: Live for the loaded record, Writes for the saves in order and Stored for what
 * the store holds at the end. Cases in a loop begin with Start and end with Reset, so no state
 * carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnhanceTestScene.h"
#include "engine/log/Log.h"

using enhancetest::EnhanceScene;
using enhancetest::RecordWith;
using Kind = EnhanceContentsType;

namespace {

constexpr std::int64_t kCoins = 100000;

// Generator 1 and island 1 open at level 1, generator 2 and island 2 open at level 1 too, 100 K coins.
std::string TwoOpenEach() {
    // Index 2 is open as well, so that a level written to the wrong record shows up in the sum of
    // index 2.
    return RecordWith(kCoins, {{1, true, 1, 1, 1}, {2, true, 1, 1, 1}}, {{1, true, 1, 1, 1, 1}, {2, true, 1, 1, 1, 1}});
}

// Generators and islands use the same index numbers, so the kind decides which record counts. For
// Gate and index 1 the first loop finds generator 1, matches none of its three kinds and goes on;
// the second loop returns level_gate of island 1. Without a match the result is -1.
std::int32_t LevelOf(const SaveData& d, Kind kind, int index) {
    for (const GeneratorData& g : d.levelData_generator)
        if (g.index == index) {
            if (kind == Kind::BallTime) return g.level_time;
            if (kind == Kind::BallValue) return g.level_value;
            if (kind == Kind::BallCTR) return g.level_CTR;
        }
    for (const IslandData& i : d.levelData_island)
        if (i.islandIndex == index) {
            if (kind == Kind::Obejct) return i.level_stageObejct;
            if (kind == Kind::Gate) return i.level_gate;
            if (kind == Kind::GateCount) return i.level_gateCount;
            if (kind == Kind::Spike) return i.level_spike;
        }
    return -1;
}

// The sum of every level of one generator or island.
std::int32_t LevelSum(const SaveData& d, EnhanceMenuType mode, int index) {
    // ModeOf keeps three kinds for a generator and four for an island, so a record with every
    // level at 1 gives 3 or 4. A missing record adds -1 for each kind.
    std::int32_t sum = 0;
    for (const Kind k : {Kind::BallTime, Kind::BallValue, Kind::BallCTR, Kind::Obejct, Kind::Gate, Kind::GateCount, Kind::Spike})
        if (UI_EnhanceContents_Island::ModeOf(k) == mode) sum += LevelOf(d, k, index);
    return sum;
}

// Returned by value, so a snapshot taken before a buy keeps its levels while the flow changes the
// loaded record.
SaveData Live(SaveLoader* loader) { return *loader->saveData_loaded; }

class EnhancePurchaseTest : public EnhanceScene {};

// Buys level 2 of each kind on index 1. The two lambdas of a case read the play field before and
// after, so the upgrade has to reach the running objects and not just the record: the generate
// duration, for instance, drops from 3.0 to 1.5.
TEST_F(EnhancePurchaseTest, ABuyPaysRaisesOneLevelSavesAndReachesThePlayFieldAtOnce) {
    struct Case {
        Kind kind;
        std::int64_t price;
        const char* levelNow;
        std::function<void(EnhancePurchaseTest&)> fieldBefore;
        std::function<void(EnhancePurchaseTest&)> fieldAfter;
    };
    const Case cases[] = {
        {Kind::BallTime, 100, "2", [](auto& t) { EXPECT_FLOAT_EQ(t.generatorObjects[0]->duration_time, 3.0f); },
         [](auto& t) { EXPECT_FLOAT_EQ(t.generatorObjects[0]->duration_time, 1.5f); }},
        {Kind::BallValue, 100, "2", [](auto& t) { EXPECT_EQ(t.generatorObjects[0]->value_ball(), 1); },
         [](auto& t) { EXPECT_EQ(t.generatorObjects[0]->value_ball(), 2); }},
        {Kind::BallCTR, 200, "2", [](auto& t) { EXPECT_EQ(t.generatorObjects[0]->rate_criticalBall, 0); },
         [](auto& t) { EXPECT_EQ(t.generatorObjects[0]->rate_criticalBall, 1); }},
        {Kind::Obejct, 50, "2", [](auto& t) { EXPECT_EQ(t.islandObjects[0].gimmick->level, 1); },
         [](auto& t) { EXPECT_EQ(t.islandObjects[0].gimmick->level, 2); }},
        {Kind::Gate, 300, "2", [](auto& t) { EXPECT_FLOAT_EQ(t.islandObjects[0].gates[0]->gateRate, 1.0f); },
         [](auto& t) { EXPECT_FLOAT_EQ(t.islandObjects[0].gates[0]->gateRate, 1.5f); }},
        {Kind::GateCount, 1000, "2", [](auto& t) { EXPECT_FALSE(t.islandObjects[0].gates[1]->currentActiveState); },
         [](auto& t) {
             // A gate count of 2 activates gates 0 and 1; gate 2 has to wait for the next level.
             EXPECT_TRUE(t.islandObjects[0].gates[1]->currentActiveState);
             EXPECT_FALSE(t.islandObjects[0].gates[2]->currentActiveState);
         }},
        {Kind::Spike, 200, "2", [](auto& t) { EXPECT_FLOAT_EQ(t.islandObjects[0].spikeObject->transform().localScale().x, 1.0f); },
         [](auto& t) { EXPECT_FLOAT_EQ(t.islandObjects[0].spikeObject->transform().localScale().x, 0.75f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Start(TwoOpenEach());
        const EnhanceMenuType mode = UI_EnhanceContents_Island::ModeOf(c.kind);
        menu->OpenAndSetType(mode);
        Frame();
        c.fieldBefore(*this);
        const SaveData before = Live(loader);
        // The number of writes so far is also the position of the next one in the list.
        const std::size_t writes = store->Writes().size();

        ASSERT_TRUE(TapBuy(c.kind));
        EXPECT_EQ(menu->currentState(), UI_EnhanceMenu_Island::state::Saving);
        // Read before a frame has run, so the payment cannot wait for the save.
        EXPECT_EQ(wallet->coin(), kCoins - c.price);  // paid at the tap
        UntilIdle();

        const SaveData after = Live(loader);
        EXPECT_EQ(after.coin, kCoins - c.price);
        EXPECT_EQ(LevelOf(after, c.kind, 1), 2);
        // A sum that grows by 1 while the bought level goes from 1 to 2 leaves no room for a
        // second change: generator 1 goes from 3 to 4, island 1 from 4 to 5.
        EXPECT_EQ(LevelSum(after, mode, 1), LevelSum(before, mode, 1) + 1);  // exactly one field
        EXPECT_EQ(LevelSum(after, mode, 2), LevelSum(before, mode, 2));
        // The first write after the tap already holds the payment and the level.
        ASSERT_GT(store->Writes().size(), writes);
        // If the game stopped after this write, the next start would load it, so payment and level
        // must be in the same text.
        const SaveData firstWrite = SaveDataJson::FromText(store->Writes()[writes]).value();
        EXPECT_EQ(firstWrite.coin, kCoins - c.price);
        EXPECT_EQ(LevelOf(firstWrite, c.kind, 1), 2);
        const SaveData stored = store->Stored();
        EXPECT_EQ(stored.coin, kCoins - c.price);
        EXPECT_EQ(LevelOf(stored, c.kind, 1), 2);

        c.fieldAfter(*this);
        UI_EnhanceContents_Island* row = Row(c.kind);
        EXPECT_EQ(row->tmp_level_now->text(), c.levelNow);
        EXPECT_TRUE(row->eff_enhance->isPlaying());
        // Only the bought row was filled again: the others keep their effect off.
        for (const auto& other : menu->contents)
            if (other.get() != row) {
                EXPECT_FALSE(other->eff_enhance->isPlaying());
            }
        Reset();
    }
}

// Until the save has finished, one accepted tap is worth one level. The ball value costs 100 at
// level 1, leaving 99900 coins; the buy at level 2 costs 200 and leaves 99700.
TEST_F(EnhancePurchaseTest, TapsDuringTheSaveAreRefused) {
    Start(TwoOpenEach());
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    ASSERT_TRUE(TapBuy(Kind::BallValue));
    // Again in the same frame, on another row, then a frame later.
    TapBuy(Kind::BallValue);
    TapBuy(Kind::BallTime);
    Frame();
    EXPECT_EQ(menu->currentState(), UI_EnhanceMenu_Island::state::Saving);
    TapBuy(Kind::BallValue);
    // Calls the handler directly at a price of 1, past the row's button, so the refusal must come
    // from the menu's state and not from a disabled button.
    menu->Callback_LevelUp(Kind::BallCTR, 1, Row(Kind::BallCTR));
    UntilIdle();
    EXPECT_EQ(Generator(1).level_value, 2);
    EXPECT_EQ(Generator(1).level_time, 1);
    EXPECT_EQ(Generator(1).level_CTR, 1);
    EXPECT_EQ(wallet->coin(), kCoins - 100);
    // Idle again: the next tap buys.
    ASSERT_TRUE(TapBuy(Kind::BallValue));
    UntilIdle();
    EXPECT_EQ(Generator(1).level_value, 3);
    EXPECT_EQ(wallet->coin(), kCoins - 300);
}

// The handler is called directly because the row's button would be disabled at this balance. With
// 150 coins a price of 200 is refused and the state stays Idling; a price of 150 equals the
// balance, is accepted and leaves 0.
TEST_F(EnhancePurchaseTest, TheFlowChecksTheSavedBalanceAgain) {
    Start(RecordWith(150, {{1, true, 1, 1, 1}}, {}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    menu->Callback_LevelUp(Kind::BallCTR, 200, Row(Kind::BallCTR));
    EXPECT_EQ(menu->currentState(), UI_EnhanceMenu_Island::state::Idling);
    menu->Callback_LevelUp(Kind::BallCTR, 150, Row(Kind::BallCTR));
    UntilIdle();
    EXPECT_EQ(Generator(1).level_CTR, 2);
    EXPECT_EQ(wallet->coin(), 0);
}

// Closing the menu or choosing another tab while a buy awaits its save.
TEST_F(EnhancePurchaseTest, ClosingOrChangingTabDuringTheSaveKeepsTheUpgradeOnItsOwnRecord) {
    // The purchase must stay bound to the record it was tapped on, although Close clears the
    // menu's selection and a tab replaces it before the save is done.
    struct Case {
        const char* name;
        Kind kind;
        bool close;  // otherwise tab 2
        std::function<void(EnhancePurchaseTest&)> fieldAfter;
    };
    const Case cases[] = {
        {"generator, close", Kind::BallValue, true, [](auto& t) { EXPECT_EQ(t.generatorObjects[0]->value_ball(), 2); }},
        {"generator, tab", Kind::BallValue, false, [](auto& t) {
             EXPECT_EQ(t.generatorObjects[0]->value_ball(), 2);
             EXPECT_EQ(t.generatorObjects[1]->value_ball(), 1500);
         }},
        {"island, close", Kind::Gate, true, [](auto& t) { EXPECT_FLOAT_EQ(t.islandObjects[0].gates[0]->gateRate, 1.5f); }},
        {"island, tab", Kind::Gate, false, [](auto& t) {
             EXPECT_FLOAT_EQ(t.islandObjects[0].gates[0]->gateRate, 1.5f);
             EXPECT_FLOAT_EQ(t.islandObjects[1].gates[0]->gateRate, 1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(TwoOpenEach());
        const EnhanceMenuType mode = UI_EnhanceContents_Island::ModeOf(c.kind);
        menu->OpenAndSetType(mode);
        const SaveData before = Live(loader);
        ASSERT_TRUE(TapBuy(c.kind));
        if (c.close)
            menu->Close();
        else
            ChooseTab(2);
        UntilIdle();

        const SaveData after = store->Stored();
        EXPECT_EQ(LevelOf(after, c.kind, 1), 2);
        EXPECT_EQ(LevelSum(after, mode, 1), LevelSum(before, mode, 1) + 1);
        EXPECT_EQ(LevelSum(after, mode, 2), LevelSum(before, mode, 2));
        EXPECT_EQ(after.coin, kCoins - (c.kind == Kind::Gate ? 300 : 100));
        c.fieldAfter(*this);
        UI_EnhanceContents_Island* row = Row(c.kind);
        // The finished flow must not play its effect here, because the row no longer shows the
        // record that was bought.
        EXPECT_FALSE(row->eff_enhance->isPlaying());
        if (!c.close) {
            // The row still shows index 2, at its own level.
            EXPECT_EQ(menu->shownIndex(), 2);
            EXPECT_EQ(row->tmp_level_now->text(), "1");
        }
        // The menu works on afterwards.
        menu->OpenAndSetType(mode);
        // A new opening returns to index 1 and fills the row from the record, so the level bought
        // meanwhile appears now. The next buy takes it to 3.
        EXPECT_EQ(row->tmp_level_now->text(), "2");
        ASSERT_TRUE(TapBuy(c.kind));
        UntilIdle();
        EXPECT_EQ(LevelOf(store->Stored(), c.kind, 1), 3);
        Reset();
    }
}

// One locked index and the rows that must appear once it is open. Their number doubles as the
// expected level sum, as every level starts at 1.
struct OpeningCase {
    const char* name;
    EnhanceMenuType mode;
    std::vector<Kind> rows;
};

const OpeningCase kOpenings[] = {
    {"generator 2", EnhanceMenuType::Generator, {Kind::BallTime, Kind::BallValue, Kind::BallCTR}},
    {"island 2", EnhanceMenuType::Island, {Kind::Obejct, Kind::Gate, Kind::GateCount, Kind::Spike}},
};

// Looks only in the list of the given mode, as both lists use the same indices. An index without a
// record counts as not open.
bool IsOpen(const SaveData& d, EnhanceMenuType mode, int index) {
    if (mode == EnhanceMenuType::Generator) {
        for (const GeneratorData& g : d.levelData_generator)
            if (g.index == index) return g.isOpen;
    } else {
        for (const IslandData& i : d.levelData_island)
            if (i.islandIndex == index) return i.isOpen;
    }
    return false;
}

// The menu stays on tab 2 throughout, so the change from panel to rows has to come from the flow.
// Of 6000 coins, 5000 are paid and 1000 remain.
TEST_F(EnhancePurchaseTest, AnOpeningSetsEveryLevelToOneAndShowsTheRowsWithoutATabChange) {
    for (const OpeningCase& c : kOpenings) {
        SCOPED_TRACE(c.name);
        Start(RecordWith(6000, {}, {}));
        menu->OpenAndSetType(c.mode);
        ChooseTab(2);
        ASSERT_TRUE(Locked()->isReady);
        ASSERT_TRUE(TapOpen());
        EXPECT_EQ(wallet->coin(), 1000);
        // The panel gives way to the rows once the record is saved; the flow holds off other buys for 500 ms.
        Frames(10);
        // Ten frames are enough for the save but end within the 500 ms, so the rows are already
        // visible while the state is still Saving.
        EXPECT_EQ(ShownRows(), c.rows);
        EXPECT_FALSE(Locked()->object().activeSelf());
        EXPECT_EQ(menu->currentState(), UI_EnhanceMenu_Island::state::Saving);
        // A buy tapped meanwhile is refused: once the opening has finished, the opened record is still at
        // level 1 everywhere and only the opening was paid.
        TapBuy(c.rows.front());
        UntilIdle();
        // Extra frames after Idling would bring out a refused buy that had merely been queued.
        Frames(30);
        // Three rows at level 1 give 3 and four give 4; a buy that got through would add 1.
        EXPECT_EQ(LevelSum(Live(loader), c.mode, 2), static_cast<std::int32_t>(c.rows.size()));
        EXPECT_EQ(wallet->coin(), 1000);
        const SaveData d = store->Stored();
        EXPECT_TRUE(IsOpen(d, c.mode, 2));
        EXPECT_EQ(LevelSum(d, c.mode, 2), static_cast<std::int32_t>(c.rows.size()));
        EXPECT_EQ(d.coin, 1000);
        if (c.mode == EnhanceMenuType::Generator) {
            EXPECT_EQ(generatorObjects[1]->currentState(), BallGenerator::state::Generating);
            EXPECT_EQ(generatorObjects[1]->value_ball(), 1500);
        } else {
            EXPECT_TRUE(islandObjects[1].gates[0]->currentActiveState);
            EXPECT_FALSE(islandObjects[1].island->obj_islandLocked->activeSelf());
        }
        Reset();
    }
}

// Parses each save made since the tap on its own. One with the index still closed is not checked
// for its balance, but one with the index open must hold 1000 coins, the 6000 less the 5000 paid.
TEST_F(EnhancePurchaseTest, NoWriteEverHoldsAnOpeningThatWasNotPaid) {
    for (const OpeningCase& c : kOpenings) {
        SCOPED_TRACE(c.name);
        Start(RecordWith(6000, {}, {}));
        menu->OpenAndSetType(c.mode);
        ChooseTab(2);
        const std::size_t writes = store->Writes().size();
        ASSERT_TRUE(TapOpen());
        UntilIdle();
        const std::vector<std::string> all = store->Writes();
        ASSERT_GT(all.size(), writes);
        for (std::size_t i = writes; i < all.size(); ++i) {
            const SaveData d = SaveDataJson::FromText(all[i]).value();
            if (IsOpen(d, c.mode, 2)) {
                EXPECT_EQ(d.coin, 1000) << "write " << i;
            }
        }

        // The game stops right after the first write of the opening and starts again from it.
        const std::string first = all[writes];
        Reset();
        // Start takes the saved text as it is. That first write must already hold both payment and
        // opening, and loading it must bring the opened index into play.
        Start(first);
        EXPECT_EQ(wallet->coin(), 1000);
        EXPECT_TRUE(IsOpen(Live(loader), c.mode, 2));
        if (c.mode == EnhanceMenuType::Generator)
            EXPECT_EQ(generatorObjects[1]->currentState(), BallGenerator::state::Generating);
        else
            EXPECT_TRUE(islandObjects[1].gates[0]->currentActiveState);
        Reset();
    }
}

// A flow that meets an error (its table row is gone) still ends with the menu taking taps again.
TEST_F(EnhancePurchaseTest, AFlowThatHitsAnErrorLeavesTheMenuIdling) {
    // The tables are emptied after the menu has been filled and before the tap, so the button can
    // still be tapped and the error arises inside the flow.
    struct Case {
        const char* name;
        EnhanceMenuType mode;
        int tab;
        std::function<bool(EnhancePurchaseTest&)> tap;
        std::function<void(SO_WorldParameter&)> dropRows;
    };
    const Case cases[] = {
        {"level-up, generator row gone", EnhanceMenuType::Generator, 1, [](auto& t) { return t.TapBuy(Kind::BallValue); },
         [](SO_WorldParameter& w) { w.parameter_balls.clear(); }},
        {"level-up, gate row gone", EnhanceMenuType::Island, 1, [](auto& t) { return t.TapBuy(Kind::Gate); },
         [](SO_WorldParameter& w) { w.parameter_gates.clear(); }},
        {"opening, generator row gone", EnhanceMenuType::Generator, 2, [](auto& t) { return t.TapOpen(); },
         [](SO_WorldParameter& w) { w.parameter_balls.clear(); }},
        {"opening, island rows gone", EnhanceMenuType::Island, 2, [](auto& t) { return t.TapOpen(); },
         [](SO_WorldParameter& w) {
             w.parameter_gates.clear();
             w.parameter_stages.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(RecordWith(kCoins, {{1, true, 1, 1, 1}}, {{1, true, 1, 1, 1, 1}}));
        menu->OpenAndSetType(c.mode);
        if (c.tab != 1) ChooseTab(c.tab);
        Frame();
        const SO_WorldParameter tables = *db->mSO_WorldParameter;
        c.dropRows(*db->mSO_WorldParameter);
        // Starts just before the tap, so errors logged while the menu was being opened do not
        // count.
        engine::LogCapture log;
        ASSERT_TRUE(c.tap(*this));
        UntilIdle();
        Frames(30);
        EXPECT_EQ(menu->currentState(), UI_EnhanceMenu_Island::state::Idling);
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);

        // The rows come back: the menu buys again.
        *db->mSO_WorldParameter = tables;
        // Balance and level are read afresh: whether the failed flow took coins or raised the
        // level is left open here. Only the next buy is held to exactly one level.
        const std::int64_t coins = wallet->coin();
        menu->OpenAndSetType(c.mode);
        ChooseTab(1);
        Frame();
        const Kind kind = c.mode == EnhanceMenuType::Generator ? Kind::BallValue : Kind::Gate;
        const std::int32_t level = LevelOf(Live(loader), kind, 1);
        ASSERT_TRUE(TapBuy(kind));
        UntilIdle();
        EXPECT_EQ(LevelOf(Live(loader), kind, 1), level + 1);
        EXPECT_LT(wallet->coin(), coins);
        Reset();
    }
}

// The opening is already paid for and goes through, so the record and the gates change. The flow
// must not show the menu again, though, or select the island after Close has cleared the
// selection.
TEST_F(EnhancePurchaseTest, ClosingDuringAnOpeningLeavesTheMenuAlone) {
    Start(RecordWith(6000, {}, {}));
    menu->OpenAndSetType(EnhanceMenuType::Island);
    ChooseTab(2);
    ASSERT_TRUE(TapOpen());
    menu->Close();
    UntilIdle();
    EXPECT_TRUE(IsOpen(store->Stored(), EnhanceMenuType::Island, 2));
    EXPECT_EQ(menu->selectIslandData, nullptr);
    EXPECT_FALSE(menu->object().activeSelf());
    EXPECT_TRUE(islandObjects[1].gates[0]->currentActiveState);
}

}  // namespace
