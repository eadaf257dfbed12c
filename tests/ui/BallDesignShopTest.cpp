// The ball-design shop: its rows, purchase, selection, the isSaving guard and the tab popup's back button.
#include <gtest/gtest.h>

#include "DrawnLook.h"
#include "ShopTestScene.h"
#include "engine/log/Log.h"
#include "ui/kit/BallDesignPicture.h"

using shoptest::RecordWith;
using shoptest::ShopScene;

namespace {

class BallDesignShopTest : public ShopScene {
protected:
    void OpenShop() {
        tabs->Open();
        Frames(2);
    }
    bool Owned(int design) {
        for (const S_BallDesign& d : store->Stored().itemData_ball)
            if (d.index == design) return d.isGet;
        return false;
    }
};

TEST_F(BallDesignShopTest, AtAFirstStartOnlyDesignZeroIsOwnedAndSelected) {
    engine::LogCapture log;
    Start();
    OpenShop();
    EXPECT_TRUE(tabs->object().activeSelf());
    EXPECT_TRUE(shop->object().activeSelf());
    EXPECT_EQ(tabs->currentPopUp.get(), shop);
    ASSERT_EQ(shop->list_purchaseUnits.size(), 5u);  // the spacer takes no index
    const char* names[] = {"Classic", "Red", "Blue", "Gold"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        UI_ContentsUnit* card = Card(i);
        EXPECT_EQ(card->index, i);
        EXPECT_EQ(Text(card->tmp_name), names[i]);
        EXPECT_NE(card->image_icon->sprite, nullptr);
        EXPECT_EQ(card->image_icon->sprite, BallDesignPicture::Of(i));
        EXPECT_EQ(card->isAlreadyGet, i == 0);
        EXPECT_EQ(Shown(card->button_set), i == 0);
        EXPECT_EQ(Shown(card->button_get), i != 0);
        EXPECT_EQ(Shown(card->obj_selectMark), i == 0);
    }
    EXPECT_TRUE(Shown(Card(1)->obj_coin));
    EXPECT_FALSE(Shown(Card(1)->obj_gem));
    EXPECT_EQ(Text(Card(1)->tmp_requiredNum), "1000");
    EXPECT_EQ(Card(1)->tmp_requiredNum->color(), UI_ContentsUnit::kColorShort);
    drawn::ExpectReadsAsBuyable(Card(1)->button_get->object(), false);
    EXPECT_TRUE(Shown(Card(2)->obj_gem));
    EXPECT_EQ(Text(Card(2)->tmp_requiredNum), "30");
    // A card beyond the catalogue: an error line, hidden.
    EXPECT_TRUE(log.Contains("DesignShopData(Ball) is NONE.... --index:4"));
    EXPECT_FALSE(Card(4)->data.has_value());
    EXPECT_FALSE(Card(4)->object().activeSelf());
    Card(4)->OnClickCallBack_Get();
    EXPECT_FALSE(shop->isSaving);
}

TEST_F(BallDesignShopTest, ExactlyThePriceBuysTheDesignWithoutSelectingIt) {
    struct Case {
        int design;
        std::int64_t coin;
        std::int32_t gem;
    };
    for (const Case c : {Case{1, 1000, 0}, Case{2, 0, 30}}) {
        SCOPED_TRACE(c.design);
        Reset();
        Start(RecordWith(c.coin, c.gem));
        OpenShop();
        UI_ContentsUnit* card = Card(c.design);
        EXPECT_EQ(card->tmp_requiredNum->color(), UI_ContentsUnit::kColorReady);
        drawn::ExpectReadsAsBuyable(card->button_get->object(), true);
        ASSERT_TRUE(Tap(card->button_get.get()));
        EXPECT_TRUE(shop->isSaving);
        EXPECT_EQ(wallet->coin(), 0);
        EXPECT_EQ(wallet->gem(), 0);
        UntilShopSaved();
        Frames(2);
        EXPECT_TRUE(Owned(c.design));
        EXPECT_EQ(store->Stored().coin, 0);
        EXPECT_EQ(store->Stored().gem, 0);
        EXPECT_TRUE(Shown(card->button_set));
        EXPECT_FALSE(Shown(card->button_get));
        EXPECT_FALSE(Shown(card->obj_selectMark));
        EXPECT_TRUE(Shown(Card(0)->obj_selectMark));
        EXPECT_EQ(generators->selectBallMaterialIndex(), 0);
        EXPECT_EQ(BallMaterial(1), DesignMaterial(0, 1));
    }
}

TEST_F(BallDesignShopTest, ASelectionSavesTheDesignMovesTheMarkAndReskinsEveryGenerator) {
    Start(RecordWith(0, 0, {}, {{0, true}, {3, true}}));
    OpenShop();
    ASSERT_TRUE(Shown(Card(3)->button_set));
    ASSERT_TRUE(Tap(Card(3)->button_set.get()));
    EXPECT_TRUE(shop->isSaving);
    UntilShopSaved();
    Frames(2);
    EXPECT_EQ(store->Stored().ballDesignIndex, 3);
    EXPECT_EQ(generators->selectBallMaterialIndex(), 3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(Card(i)->obj_selectMark), i == 3) << i;
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(BallMaterial(g), DesignMaterial(3, g)) << g;
        for (const auto& ball : generatorObjects[static_cast<std::size_t>(g - 1)]->list_ballCont)
            if (ball) {
                EXPECT_EQ(ball->mesh->material(), DesignMaterial(3, g));
            }
    }
    EXPECT_NE(DesignMaterial(3, 1), DesignMaterial(0, 1));
}

TEST_F(BallDesignShopTest, TapsThatDoNothing) {
    Start(RecordWith(999, 29, {}, {{0, true}, {3, true}}));
    OpenShop();
    Frames(10);  // the start-up's own writes
    const std::size_t writes = store->Writes().size();
    struct Case {
        const char* what;
        std::function<void()> tap;
    };
    const Case cases[] = {
        {"buy a coin design one coin short", [&] { Card(1)->OnClickCallBack_Get(); }},
        {"buy a gem design one gem short", [&] { Card(2)->OnClickCallBack_Get(); }},
        {"select the design in use", [&] { Card(0)->OnClickCallBack_Set(); }},
        {"select a design not owned", [&] { Card(2)->OnClickCallBack_Set(); }},
        {"buy a design already owned", [&] { shop->BallDesignPurchaseCall(3); }},
        {"buy a design outside the catalogue", [&] { shop->BallDesignPurchaseCall(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.tap();
        EXPECT_FALSE(shop->isSaving);
        Frames(2);
        EXPECT_EQ(wallet->coin(), 999);
        EXPECT_EQ(wallet->gem(), 29);
        EXPECT_EQ(store->Writes().size(), writes);
        EXPECT_EQ(generators->selectBallMaterialIndex(), 0);
    }
}

TEST_F(BallDesignShopTest, WhileASaveRunsOnlyTheBackButtonCloses) {
    Start(RecordWith(5000, 0));
    OpenShop();
    ASSERT_TRUE(Tap(Card(1)->button_get.get()));
    ASSERT_TRUE(shop->isSaving);
    // The shop's close button and its Close do nothing; a second purchase is kept out.
    shop->OnClickCallBack_CloseButton();
    shop->Close();
    shop->BallDesignChangeCall(0);
    EXPECT_TRUE(tabs->object().activeSelf());
    EXPECT_TRUE(shop->object().activeSelf());
    // Back closes the tab popup only.
    tabs->OnClickCallBack_Back();
    EXPECT_FALSE(tabs->object().activeSelf());
    EXPECT_TRUE(shop->object().activeSelf());
    UntilShopSaved();
    Frames(2);
    EXPECT_TRUE(Owned(1));
    EXPECT_EQ(wallet->coin(), 4000);

    OpenShop();
    shop->OnClickCallBack_CloseButton();
    EXPECT_FALSE(tabs->object().activeSelf());
    EXPECT_FALSE(shop->object().activeSelf());
}

// Saves that the store cannot write still end the purchase and the selection: the shop closes again.
TEST_F(BallDesignShopTest, FailedWritesStillClearIsSaving) {
    Start(RecordWith(1000, 0));
    OpenShop();
    store->failWrites = true;
    ASSERT_TRUE(Tap(Card(1)->button_get.get()));
    UntilShopSaved();
    EXPECT_TRUE(Card(1)->isAlreadyGet);
    ASSERT_TRUE(Tap(Card(1)->button_set.get()));
    UntilShopSaved();
    EXPECT_EQ(generators->selectBallMaterialIndex(), 1);
    shop->OnClickCallBack_CloseButton();
    EXPECT_FALSE(shop->object().activeSelf());
}

// Every price and buy face tells what the wallet covers now: at each opening and at every coin or gem change
// while the shop is open, a purchase's own payment included. The buy taps test the live balance.
TEST_F(BallDesignShopTest, PricesAndFacesShowWhatTheWalletCoversNow) {
    Start(RecordWith(0, 0));
    auto expectCovered = [&](std::int64_t coin, std::int32_t gem) {
        SCOPED_TRACE(std::to_string(coin) + " coins, " + std::to_string(gem) + " gems");
        ASSERT_EQ(wallet->coin(), coin);
        ASSERT_EQ(wallet->gem(), gem);
        for (int design = 1; design <= 3; ++design) {
            SCOPED_TRACE(design);
            UI_ContentsUnit* card = Card(design);
            if (card->isAlreadyGet) continue;
            const bool covered = card->data->coinType == RequiredCoinType::Gem ? gem >= card->data->requiredNum
                                                                              : coin >= card->data->requiredNum;
            EXPECT_EQ(card->tmp_requiredNum->color(), covered ? UI_ContentsUnit::kColorReady : UI_ContentsUnit::kColorShort);
            drawn::ExpectReadsAsBuyable(card->button_get->object(), covered);
        }
    };
    OpenShop();
    expectCovered(0, 0);
    // While it is open: income, gems from elsewhere, a payment that tells no listener.
    Earn(1000);
    expectCovered(1000, 0);
    wallet->Set_Gem(30, 0.0f);
    Frame();
    expectCovered(1000, 30);
    wallet->Set_Coin_ForceSave(-1, 0.0f);
    Frame();
    expectCovered(999, 30);

    // Closed, the wallet changes; the next opening shows it.
    tabs->OnClickCallBack_Back();
    wallet->Set_CoinAndGem(1, 20, 0.0f);
    Frames(2);
    OpenShop();
    expectCovered(1000, 50);

    // A purchase pays: the rows it no longer covers turn at once, before its save is done.
    ASSERT_TRUE(Tap(Card(3)->button_get.get()));
    Frame();
    expectCovered(1000, 0);
    UntilShopSaved();
    EXPECT_TRUE(Card(3)->isAlreadyGet);
    // A tap that reaches the handler while short still buys nothing.
    Card(2)->OnClickCallBack_Get();
    EXPECT_FALSE(shop->isSaving);
    EXPECT_FALSE(Card(2)->isAlreadyGet);
}

}  // namespace
