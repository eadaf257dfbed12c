// The base-upgrade screen: its rows, the purchase flow and the purchases it refuses.
#include <gtest/gtest.h>

#include "DrawnLook.h"
#include "ShopTestScene.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

using shoptest::RecordWith;
using shoptest::ShopScene;

namespace {

class BaseUpgradeScreenTest : public ShopScene {
protected:
    void OpenScreen() {
        upgrades->Open();
        Frames(3);
    }
    bool TapBuy(int row) {
        UI_BaseUpgradeUnit* r = UpgradeRow(row);
        auto* button = r && r->obj_purchaseButton ? r->obj_purchaseButton->GetComponent<HButton>() : nullptr;
        return Tap(button);
    }
    int SavedLevel(int index) {
        for (const S_BaseUpgrade& u : store->Stored().levelData_baseUpgrade)
            if (u.index == index) return u.level;
        return -1;
    }
};

TEST_F(BaseUpgradeScreenTest, RowsAreNumberedOverTheRowsOnlyAndRowsWithoutTableDataSellNothing) {
    Start();
    OpenScreen();
    ASSERT_EQ(upgrades->list_upgradeUnits.size(), 5u);
    EXPECT_TRUE(upgrades->isInitializeFin);
    EXPECT_EQ(upgrades->currentState(), UI_BaseUpgradeManager::State::Idling);
    const char* titles[] = {"Game speed", "Coin rate", "Special"};
    for (int n = 1; n <= 3; ++n) {
        UI_BaseUpgradeUnit* row = UpgradeRow(n);
        ASSERT_TRUE(row->baseUpgradeData().has_value()) << n;
        EXPECT_EQ(row->baseUpgradeData()->index, n);
        EXPECT_EQ(Text(row->tmp_title), titles[n - 1]);
    }
    for (int n = 4; n <= 5; ++n) {
        UI_BaseUpgradeUnit* row = UpgradeRow(n);
        EXPECT_FALSE(row->baseUpgradeData().has_value()) << n;
        EXPECT_FALSE(row->upgradeParamData().has_value()) << n;
        EXPECT_EQ(Text(row->tmp_param_now), "---");
        EXPECT_FALSE(Shown(row->obj_purchaseButton));
        EXPECT_FALSE(Shown(row->obj_levelMax));
    }
}

TEST_F(BaseUpgradeScreenTest, RowsShowTheRatesPriceStarsAndButtonOfTheSavedLevel) {
    struct Case {
        int index, level, gem;
        const char *now, *after;
        bool buy, max;
        int stars;
        bool priceWhite;
    };
    const Case cases[] = {
        {1, 1, 20, "150%", "200%", true, false, 1, true},   // exactly the price: white
        {2, 1, 6, "125%", "104%", true, false, 1, false},   // 1.05 x 100 truncates in single precision
        {1, 2, 99, "200%", "---", false, true, 2, true},    // the last level
        {3, 2, 2, "120%", "130%", true, false, 2, false},   // five stars, two lit
        {3, 0, 3, "100%", "110%", true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at level " + std::to_string(c.level));
        Reset();
        Start(RecordWith(0, c.gem, {{1, c.index == 1 ? c.level : 0}, {2, c.index == 2 ? c.level : 0},
                                    {3, c.index == 3 ? c.level : 0}}));
        OpenScreen();
        UI_BaseUpgradeUnit* row = UpgradeRow(c.index);
        ASSERT_TRUE(row->upgradeParamData().has_value());
        EXPECT_EQ(Text(row->tmp_param_now), c.now);
        EXPECT_EQ(Text(row->tmp_param_aft), c.after);
        EXPECT_EQ(Shown(row->obj_purchaseButton), c.buy);
        EXPECT_EQ(Shown(row->obj_levelMax), c.max);
        EXPECT_EQ(StarsLit(*row), c.stars);
        if (c.index == 3) {
            EXPECT_EQ(row->image_star.size(), 5u);
        }
        if (c.buy) {
            EXPECT_EQ(row->tmp_requiredGem->color(),
                      c.priceWhite ? UI_BaseUpgradeUnit::kColorReady : UI_BaseUpgradeUnit::kColorShort);
            drawn::ExpectReadsAsBuyable(*row->obj_purchaseButton, c.priceWhite);
        }
    }
}

TEST_F(BaseUpgradeScreenTest, EarnedStarsAreDrawnGoldAndTheOthersHollowGrey) {
    Start(RecordWith(0, 0, {{3, 2}}));
    OpenScreen();
    UI_BaseUpgradeUnit* row = UpgradeRow(3);
    ASSERT_EQ(row->image_star.size(), 5u);
    for (std::size_t i = 0; i < row->image_star.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::UiImage& star = *row->image_star[i];
        const engine::UiImage& slot = *row->object().FindChild("StarSlot" + std::to_string(i + 1))->GetComponent<engine::UiImage>();
        // The slot lies under its star: what shows at the spot is the star when it is lit, else the slot.
        EXPECT_TRUE(drawn::Shows(slot));
        const bool lit = i < 2;
        EXPECT_EQ(drawn::Shows(star), lit);
        const glm::vec4 seen = drawn::MiddleColour(lit ? star : slot);
        if (lit) {
            EXPECT_GE(drawn::Chroma(seen), 0.5f);
        } else {
            EXPECT_LE(drawn::Chroma(seen), 0.1f);
        }
    }
}

TEST_F(BaseUpgradeScreenTest, ExactlyThePriceBuysTheLevelSavesItAndSpeedsTheGameAtOnce) {
    Start(RecordWith(0, 10));
    OpenScreen();
    UI_BaseUpgradeUnit* row = UpgradeRow(1);
    EXPECT_EQ(row->tmp_requiredGem->color(), UI_BaseUpgradeUnit::kColorReady);
    ASSERT_TRUE(TapBuy(1));
    EXPECT_EQ(upgrades->currentState(), UI_BaseUpgradeManager::State::Doing);
    EXPECT_EQ(wallet->gem(), 0);
    // A second purchase is kept out while the first is saved.
    upgrades->UpgradeCall(UpgradeRow(3));
    UntilScreenIdle();
    Frames(2);
    EXPECT_EQ(SavedLevel(1), 1);
    EXPECT_EQ(SavedLevel(3), 0);
    EXPECT_EQ(store->Stored().gem, 0);
    EXPECT_EQ(Text(row->tmp_param_now), "150%");
    EXPECT_EQ(Text(row->tmp_param_aft), "200%");
    EXPECT_EQ(StarsLit(*row), 1);
    EXPECT_FLOAT_EQ(BaseUpgradeManager::Inst()->param_gameTimerRate, 1.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

// Every gem price and buy face tells what the wallet covers now: after a purchase pays for one row, at every
// gem change while the screen is open, and at each opening.
TEST_F(BaseUpgradeScreenTest, PricesAndFacesShowWhatTheWalletCoversNow) {
    Start(RecordWith(0, 12, {{1, 0}, {2, 0}, {3, 0}}));
    OpenScreen();
    // Upgrade 1 costs 10 gems (20 at the next level), 2 costs 5, 3 costs 3.
    auto expectCovered = [&](bool first, bool second, bool third) {
        SCOPED_TRACE(std::to_string(wallet->gem()) + " gems");
        const bool covered[] = {first, second, third};
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            UI_BaseUpgradeUnit* row = UpgradeRow(n);
            EXPECT_EQ(row->tmp_requiredGem->color(), covered[n - 1] ? UI_BaseUpgradeUnit::kColorReady : UI_BaseUpgradeUnit::kColorShort);
            drawn::ExpectReadsAsBuyable(*row->obj_purchaseButton, covered[n - 1]);
        }
    };
    expectCovered(true, true, true);
    ASSERT_TRUE(TapBuy(1));
    Frame();
    expectCovered(false, false, false);  // 2 gems left
    UntilScreenIdle();
    Frame();
    expectCovered(false, false, false);
    wallet->Set_Gem(3, 0.0f);
    Frame();
    expectCovered(false, true, true);

    upgrades->Close();
    wallet->Set_Gem(15, 0.0f);
    Frames(2);
    OpenScreen();
    expectCovered(true, true, true);
}

TEST_F(BaseUpgradeScreenTest, ACoinRatePurchaseAppliesToTheCoinRate) {
    Start(RecordWith(0, 12));
    OpenScreen();
    ASSERT_TRUE(TapBuy(2));
    UntilScreenIdle();
    Frames(2);
    EXPECT_EQ(wallet->gem(), 7);
    EXPECT_EQ(SavedLevel(2), 1);
    EXPECT_FLOAT_EQ(BaseUpgradeManager::Inst()->param_coinRate, 1.25f);
}

// Each refusal leaves gems, record and rate as they were, and the screen takes purchases again.
TEST_F(BaseUpgradeScreenTest, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* what;
        int row, level, gem;
        const char* log;
    };
    const Case cases[] = {
        {"too few gems", 1, 0, 9, "Gem is short..."},
        {"the last level", 1, 2, 99, ""},
        {"no table row for the next level", 2, 1, 99, "no table row for level 2"},
        {"no table row for the saved level", 3, 9, 99, ""},
        {"no level after the largest one", 2, 2147483647, 99, "no table row for level 2147483647"},
        {"no upgrade in the table", 4, 0, 99, "no level data yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Start(RecordWith(0, c.gem, {{1, c.row == 1 ? c.level : 0}, {2, c.row == 2 ? c.level : 0},
                                    {3, c.row == 3 ? c.level : 0}}));
        OpenScreen();
        const float rate = engine::Time::timeScale();
        const std::size_t writes = store->Writes().size();
        engine::LogCapture log;
        upgrades->UpgradeCall(UpgradeRow(c.row));
        EXPECT_EQ(upgrades->currentState(), UI_BaseUpgradeManager::State::Idling);
        Frames(3);
        if (*c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
        EXPECT_EQ(wallet->gem(), c.gem);
        EXPECT_EQ(store->Writes().size(), writes);
        EXPECT_EQ(engine::Time::timeScale(), rate);
    }
}

// At the first opening of a row whose record does not exist yet, the record is created and saved before the
// row has its data: a tap meanwhile is refused.
TEST_F(BaseUpgradeScreenTest, ATapBeforeTheRowsDataArrivedIsRefused) {
    Start(RecordWith(0, 50));
    auto& list = loader->saveData_loaded->levelData_baseUpgrade;
    std::erase_if(list, [](const S_BaseUpgrade& u) { return u.index == 3; });
    upgrades->Open();
    UI_BaseUpgradeUnit* row = UpgradeRow(3);
    ASSERT_FALSE(row->upgradeParamData().has_value());
    upgrades->UpgradeCall(row);
    EXPECT_EQ(upgrades->currentState(), UI_BaseUpgradeManager::State::Idling);
    EXPECT_EQ(wallet->gem(), 50);
    for (int i = 0; i < 50 && !row->upgradeParamData(); ++i) Frame();
    ASSERT_TRUE(row->upgradeParamData().has_value());
    ASSERT_TRUE(TapBuy(3));
    UntilScreenIdle();
    EXPECT_EQ(wallet->gem(), 47);
}

// A level save that the store cannot write still ends the purchase: the screen is idle again, the live record
// holds the level that was paid for and its rate applies.
TEST_F(BaseUpgradeScreenTest, AFailedWriteStillEndsThePurchase) {
    Start(RecordWith(0, 10));
    OpenScreen();
    store->failWrites = true;
    ASSERT_TRUE(TapBuy(1));
    UntilScreenIdle();
    EXPECT_EQ(wallet->gem(), 0);
    EXPECT_EQ(loader->Get_BaseUpgradeData(1).Result().get().level, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    store->failWrites = false;
    ASSERT_TRUE(TapBuy(1));  // 20 gems short: refused, but the screen takes taps
    EXPECT_EQ(upgrades->currentState(), UI_BaseUpgradeManager::State::Idling);
}

// A purchase that is under way when the screen closes still finishes.
TEST_F(BaseUpgradeScreenTest, ClosingDuringAPurchaseLetsItFinish) {
    Start(RecordWith(0, 10));
    OpenScreen();
    ASSERT_TRUE(TapBuy(1));
    upgrades->Close();
    EXPECT_FALSE(upgrades->object().activeSelf());
    UntilScreenIdle();
    Frames(2);
    EXPECT_EQ(SavedLevel(1), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

}  // namespace
