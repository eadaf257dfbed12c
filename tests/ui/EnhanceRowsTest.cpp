/*
 * Checks the texts, prices, colours and buttons of the upgrade rows and the locked panel against
 * the levels in the record and the coins in the wallet. Start loads a record, an opening or a tab
 * fills the rows from it, and ExpectRow compares one row with its expected texts. Income then
 * reruns the check behind isReady, the button and the price colour without a new opening. The
 * helpers in drawn judge what is visible on the canvas, beyond the state of the components.
 */
#include <gtest/gtest.h>

#include <string>

#include "DrawnLook.h"
#include "EnhanceTestScene.h"
#include "engine/log/Log.h"

using enhancetest::EnhanceScene;
using enhancetest::RecordWith;
using Kind = EnhanceContentsType;

namespace {

// Price colours: grey when the wallet covers the price, red when it does not.
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

struct RowTexts {
    Kind kind;
    const char* title;
    const char* label;
    const char* levelNow;
    const char* levelNext;
    const char* now;
    const char* next;
    const char* cost;
    std::int64_t required;
};

class EnhanceRowsTest : public EnhanceScene {
protected:
    // The menu must already be open in the mode of the row. A failed ASSERT ends only this helper
    // and not the calling test; the title in the trace tells which row failed.
    void ExpectRow(const RowTexts& e, bool buttonShown = true) {
        SCOPED_TRACE(e.title);
        UI_EnhanceContents_Island* row = Row(e.kind);
        ASSERT_TRUE(row->object().activeInHierarchy());
        EXPECT_EQ(row->tmp_title->text(), e.title);
        EXPECT_EQ(row->tmp_paramName->text(), e.label);
        EXPECT_EQ(row->tmp_level_now->text(), e.levelNow);
        EXPECT_EQ(row->tmp_level_next->text(), e.levelNext);
        EXPECT_EQ(row->tmp_param_now->text(), e.now);
        EXPECT_EQ(row->tmp_param_next->text(), e.next);
        EXPECT_EQ(row->tmp_requiredCoin->text(), e.cost);
        EXPECT_EQ(row->requiredCoin, e.required);
        EXPECT_EQ(row->button_purchase->object().activeSelf(), buttonShown);
    }
};

TEST_F(EnhanceRowsTest, RowsShowValuesLevelsAndPricesAtTheirLevels) {
    // The value level differs from its neighbours, so a mixed-up field would show. The ball value
    // doubles with each level, 1, 2, 4, and so does its price, 100, 200, 400.
    Start(RecordWith(10000, {{1, true, 2, 3, 2}}, {{1, true, 2, 3, 2, 2}}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    const RowTexts generatorRows[] = {
        {Kind::BallTime, "Generate duration", "Time", "2", "3", "1.50s", "0.75s", "200", 200},
        {Kind::BallValue, "Ball value", "Value", "3", "4", "$4", "$8", "400", 400},
        {Kind::BallCTR, "Speciral rate (valuex2)", "Rate", "2", "3", "1%", "2%", "600", 600},
    };
    for (const RowTexts& e : generatorRows) ExpectRow(e);

    menu->OpenAndSetType(EnhanceMenuType::Island);
    // A spike scale of 0.75 reads 75%. Prices from 1000 on are shortened, so 1200 becomes 1.2K
    // while the 600 above stays as it is.
    const RowTexts islandRows[] = {
        {Kind::Obejct, "Gimmick speed", "Speed", "2", "3", "200%", "250%", "100", 100},
        {Kind::Gate, "Gate Rate", "Rate", "3", "4", "200%", "250%", "1.2K", 1200},
        {Kind::GateCount, "Gate count", "count", "2", "3", "2", "3", "4.0K", 4000},
        {Kind::Spike, "Spike size", "Size", "2", "3", "75%", "50%", "400", 400},
    };
    for (const RowTexts& e : islandRows) ExpectRow(e);
    // The icon goes by the island's index, here 1, and not by the gimmick's level, which is 2.
    EXPECT_EQ(Row(Kind::Obejct)->icon->sprite, menu->Get_StageGimmickIcon(1));
}

TEST_F(EnhanceRowsTest, ABallValueOfFifteenHundredShowsItsUnitAndThePriceHasNoDollar) {
    Start(RecordWith(0, {{1, true, 1, 1, 1}, {2, true, 1, 1, 1}}, {}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    ChooseTab(2);
    ExpectRow({Kind::BallValue, "Ball value", "Value", "1", "2", "$1.5K", "$3.0K", "1.0K", 1000});
}

TEST_F(EnhanceRowsTest, RowsAtTheirMaximumShowMaxAndNoButtonOthersNeverReachOne) {
    // The chance ends at level 5, the gate count at 3 and the spike at 4. Time at 60, value at 40
    // and gimmick and gate at 30 have not reached an end, so their buttons stay.
    Start(RecordWith(1000000, {{1, true, 60, 40, 5}, {2, true, 1, 1, 4}}, {{1, true, 30, 30, 3, 4}}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    // The chance row of generator 1 is at its maximum (5); its price is the one of its last fill below it: none.
    ExpectRow({Kind::BallCTR, "Speciral rate (valuex2)", "Rate", "MAX", "", "4%", "", "---", 0}, false);
    EXPECT_FALSE(Row(Kind::BallCTR)->button_purchase->enabled() && Row(Kind::BallCTR)->button_purchase->object().activeSelf());
    // Reached when the coin check ran after the fill: "---" turns grey as the stored price 0 is covered.
    Earn(1);
    EXPECT_EQ(Row(Kind::BallCTR)->tmp_requiredCoin->color(), kGrey);
    EXPECT_TRUE(Row(Kind::BallTime)->button_purchase->object().activeSelf());
    EXPECT_TRUE(Row(Kind::BallValue)->button_purchase->object().activeSelf());

    // Generator 2 is one level below the maximum: the row shows its button again.
    ChooseTab(2);
    // This is the same row object whose button was just hidden, so the fill has to bring back the
    // button, the next texts and a real price.
    ExpectRow({Kind::BallCTR, "Speciral rate (valuex2)", "Rate", "4", "5", "3%", "4%", "5.4K", 5400});
    EXPECT_TRUE(Row(Kind::BallCTR)->button_purchase->enabled());

    menu->OpenAndSetType(EnhanceMenuType::Island);
    ExpectRow({Kind::GateCount, "Gate count", "count", "MAX", "", "3", "", "---", 0}, false);
    ExpectRow({Kind::Spike, "Spike size", "Size", "MAX", "", "25%", "", "---", 0}, false);
    EXPECT_TRUE(Row(Kind::Obejct)->button_purchase->object().activeSelf());
    EXPECT_TRUE(Row(Kind::Gate)->button_purchase->object().activeSelf());
}

TEST_F(EnhanceRowsTest, ARowAtItsMaximumShowsItsRedDashesWhereTheButtonWas) {
    Start(RecordWith(0, {{1, true, 1, 1, 5}}, {}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    Frames(20);  // the opening animation has ended
    // The corners compared below come from the layout, which has to be current first.
    engine::UiCanvas::LayoutAll();
    UI_EnhanceContents_Island* row = Row(Kind::BallCTR);
    const engine::UiRect& card = *row->object().GetComponent<engine::UiRect>();
    const engine::UiText& dashes = *row->tmp_requiredCoin;
    ASSERT_EQ(dashes.text(), "---");
    EXPECT_EQ(dashes.color(), kRed);
    EXPECT_TRUE(drawn::Shows(dashes));
    EXPECT_TRUE(drawn::Inside(*dashes.rectTransform(), card));
    ASSERT_FALSE(row->button_purchase->object().activeSelf());
    // Where the button was, only the dashes and their plate are drawn.
    const auto hidden = row->button_purchase->object().GetComponent<engine::UiRect>()->WorldCorners();
    for (engine::UiGraphic* g : row->object().GetComponentsInChildren<engine::UiGraphic>()) {
        // The card lies under everything and would overlap in any case; graphics that are not
        // drawn do not matter.
        if (&g->object() == &row->object() || !drawn::Shows(*g)) continue;
        const auto c = g->rectTransform()->WorldCorners();
        // Corner 0 has the smallest and corner 2 the largest coordinates. Rectangles overlap when
        // each begins before the other ends on both axes. Spans of 0 to 10 and 10 to 20 only
        // touch, since 10 < 10 is false, and do not count.
        const bool overlaps = c[0].x < hidden[2].x && hidden[0].x < c[2].x && c[0].y < hidden[2].y && hidden[0].y < c[2].y;
        if (overlaps) {
            EXPECT_TRUE(g == &dashes || g->object().name() == "PricePlate") << g->object().name();
        }
    }
    // No arrow leads to a next level or value that is not there; a row below its maximum keeps them.
    for (const char* arrow : {"LevelArrow", "ParamArrow"}) {
        SCOPED_TRACE(arrow);
        EXPECT_FALSE(drawn::Shows(*row->object().FindChild(arrow)->GetComponent<engine::UiText>()));
        // The counter-check: the time row is at level 1, so its arrows must be drawn.
        EXPECT_TRUE(drawn::Shows(*Row(Kind::BallTime)->object().FindChild(arrow)->GetComponent<engine::UiText>()));
    }
    EXPECT_TRUE(drawn::Shows(*Row(Kind::BallTime)->tmp_requiredCoin));
}

TEST_F(EnhanceRowsTest, AMaximumRowTurnsRedAtItsFillAndKeepsItsLastPrice) {
    Start(RecordWith(0, {{1, true, 1, 1, 4}}, {}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    UI_EnhanceContents_Island* row = Row(Kind::BallCTR);
    EXPECT_EQ(row->requiredCoin, 5400);
    EXPECT_FALSE(row->isReady);
    // Reached at level 5 by a fill: red "---", and the price of level 4 stays for the checks.
    Generator(1).level_CTR = 5;
    // Fills the row directly, without a purchase. A fill at the maximum writes the dashes but
    // leaves requiredCoin alone, so 5400 is still there; a row whose first fill is already at the
    // maximum holds 0 instead.
    row->Init(Generator(1));
    EXPECT_EQ(row->tmp_requiredCoin->text(), "---");
    EXPECT_EQ(row->tmp_requiredCoin->color(), kRed);
    EXPECT_EQ(row->requiredCoin, 5400);
    Earn(5400);
    EXPECT_TRUE(row->isReady);
    EXPECT_EQ(row->tmp_requiredCoin->color(), kGrey);
    // Covering the old price makes the row ready, but that does not bring the button back at the
    // maximum.
    EXPECT_FALSE(row->button_purchase->object().activeSelf());
}

// The limit is inclusive: 99 coins are short of 100, and exactly 100 are enough. State, button,
// colour, drawn look and tap must all agree.
TEST_F(EnhanceRowsTest, PricesAreGreyFromExactlyTheCostAndRedBelowIt) {
    struct Case {
        std::int64_t coins;
        bool ready;
    };
    for (const Case c : {Case{99, false}, Case{100, true}, Case{101, true}, Case{0, false}}) {
        SCOPED_TRACE(c.coins);
        Start(RecordWith(c.coins, {{1, true, 1, 1, 1}}, {}));
        menu->OpenAndSetType(EnhanceMenuType::Generator);
        UI_EnhanceContents_Island* row = Row(Kind::BallTime);  // costs 100
        EXPECT_EQ(row->isReady, c.ready);
        EXPECT_EQ(row->button_purchase->enabled(), c.ready);
        EXPECT_EQ(row->tmp_requiredCoin->color(), c.ready ? kGrey : kRed);
        Frame();
        drawn::ExpectReadsAsBuyable(row->button_purchase->object(), c.ready);
        EXPECT_EQ(TapBuy(Kind::BallTime), c.ready);
        // A tap that reaches the handler while short still buys nothing.
        row->OnClick_Purchase();
        // If the price was covered, the direct call came while the first buy was still saving, so
        // the level ends at 2 and not at 3. Otherwise it stays at 1.
        UntilIdle();
        EXPECT_EQ(Generator(1).level_time, c.ready ? 2 : 1);
        Reset();
    }
}

TEST_F(EnhanceRowsTest, IncomeRecoloursTheOpenMenuAndThePanel) {
    Start(RecordWith(50, {{1, true, 1, 1, 1}}, {}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    EXPECT_EQ(Row(Kind::BallTime)->tmp_requiredCoin->color(), kRed);  // 100
    EXPECT_EQ(Row(Kind::BallCTR)->tmp_requiredCoin->color(), kRed);   // 200
    Earn(50);
    EXPECT_EQ(Row(Kind::BallTime)->tmp_requiredCoin->color(), kGrey);
    EXPECT_TRUE(Row(Kind::BallTime)->button_purchase->enabled());
    EXPECT_EQ(Row(Kind::BallCTR)->tmp_requiredCoin->color(), kRed);
    EXPECT_FALSE(Row(Kind::BallCTR)->button_purchase->enabled());

    ChooseTab(2);  // locked: 5000
    EXPECT_FALSE(Locked()->isReady);
    EXPECT_EQ(Locked()->tmp_requiredCoin->color(), kRed);
    EXPECT_FALSE(TapOpen());
    Frame();
    drawn::ExpectReadsAsBuyable(Locked()->button_open->object(), false);
    // 100 and 4899 make 4999, one coin short of 5000; the next single coin makes the panel ready.
    Earn(4899);
    EXPECT_FALSE(Locked()->isReady);
    Earn(1);
    EXPECT_TRUE(Locked()->isReady);
    EXPECT_TRUE(Locked()->button_open->enabled());
    EXPECT_EQ(Locked()->tmp_requiredCoin->color(), kGrey);
    drawn::ExpectReadsAsBuyable(Locked()->button_open->object(), true);
}

// A purchase pays through a forced save, which fires no coin-changed event: the rows it leaves uncovered
// turn red and grey at once, and a later opening shows what the wallet holds then.
TEST_F(EnhanceRowsTest, APurchaseRecoloursTheOtherRowsAtOnceAndEveryOpeningShowsTheWallet) {
    // 250 coins cover every row at first. Buying the chance for 200 leaves 50, less than any price
    // on show.
    Start(RecordWith(250, {{1, true, 1, 1, 1}}, {}));
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    Frame();
    // Time and value cost 100 each, the chance 200.
    auto expectReady = [&](std::initializer_list<std::pair<Kind, bool>> rows) {
        SCOPED_TRACE(std::to_string(wallet->coin()) + " coins");
        for (const auto& [kind, ready] : rows) {
            SCOPED_TRACE(static_cast<int>(kind));
            UI_EnhanceContents_Island* row = Row(kind);
            EXPECT_EQ(row->isReady, ready);
            EXPECT_EQ(row->button_purchase->enabled(), ready);
            EXPECT_EQ(row->tmp_requiredCoin->color(), ready ? kGrey : kRed);
            drawn::ExpectReadsAsBuyable(row->button_purchase->object(), ready);
        }
    };
    expectReady({{Kind::BallTime, true}, {Kind::BallValue, true}, {Kind::BallCTR, true}});
    ASSERT_TRUE(TapBuy(Kind::BallCTR));
    Frame();
    ASSERT_EQ(wallet->coin(), 50);
    // Read one frame after the tap and before UntilIdle, so the colours must not wait for the flow
    // to finish.
    expectReady({{Kind::BallTime, false}, {Kind::BallValue, false}, {Kind::BallCTR, false}});
    UntilIdle();

    menu->Close();
    // The balance changes while the menu is closed and without an event, so the rows still hold
    // their state from 50 coins until the opening itself checks them.
    wallet->Set_Coin_ForceSave(100, 0.0f);
    Frames(2);
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    Frame();
    // The chance is at level 2 now and costs 600, so it stays red at 100.
    expectReady({{Kind::BallTime, true}, {Kind::BallValue, true}, {Kind::BallCTR, false}});
}

TEST_F(EnhanceRowsTest, AGimmickRowBeyondTheIconsLogsAndShowsNoIcon) {
    Start(RecordWith(0, {}, {{1, true, 1, 1, 1, 1}, {2, true, 1, 1, 1, 1}}));
    // Only the icon of island 1 is left, so the lookup for island 2 goes past the end of the list.
    menu->icon_stageGimmick.resize(1);
    menu->OpenAndSetType(EnhanceMenuType::Island);
    EXPECT_NE(Row(Kind::Obejct)->icon->sprite, nullptr);
    // Starts after the opening, whose icon exists, so the message has to come from the change to
    // tab 2.
    engine::LogCapture log;
    ChooseTab(2);
    EXPECT_TRUE(log.Contains("Icon not set !!!"));
    // The icon of island 1 must not linger on the row.
    EXPECT_EQ(Row(Kind::Obejct)->icon->sprite, nullptr);
    // The row is filled otherwise.
    EXPECT_EQ(Row(Kind::Obejct)->tmp_param_now->text(), "100%");
    EXPECT_EQ(Row(Kind::Obejct)->tmp_requiredCoin->text(), "50");
}

}  // namespace
