/*
 * Drives the bonus popup with each kind of bonus and through its two buttons, and counts how often
 * an offer's grant runs. The fixture puts the popup, the save loader, the bonus manager and both
 * ad gates in one scene. An offer opens the popup through the bonus manager, and taps go to the
 * laid-out position of a button. The normal button grants inside the tap itself, while the bonus
 * button leaves a request that the reward gate answers at its next step, so the tests compare the
 * state before and after a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiSceneFixture.h"
#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "core/SaveLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/StoreWriter.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiRect.h"
#include "field/MemoryStore.h"
#include "field/MiniIsland_BonusManager.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/BuildBonusPopup.h"
#include "ui/popups/UI_PopUp_Bonus.h"

namespace {

// The popup registered in the screen registry, the bonus manager (buff 20 points for 30 s), the ad gates
// and a save loader on a memory store.
class BonusPopupTest : public UiSceneFixture {
protected:
    BonusPopupTest() {
        Build([&](engine::SceneObject& root) {
            auto& registry = root.AddComponent<UI_Manager>();
            popup = &BuildBonusPopup(root, &registry);
            engine::SceneObject& managers = root.scene().CreateObject("Managers");
            loader = &managers.AddComponent<SaveLoader>();
            loader->store = store;
            bonus = &managers.AddComponent<MiniIsland_BonusManager>();
            bonus->buffRate_gate = {20};
            bonus->buffTime = {30};
            interstitial = &managers.AddComponent<Admob_Interstitial>();
            // One second, so four frames of 0.3 s (1.2 s) are enough to make the interstitial
            // ready.
            interstitial->duration = 1;
            reward = &managers.AddComponent<Admob_Reward>();
        });
        // Gives the loader at most 20 frames to settle; running out of them raises no failure
        // here. The layout comes last because Tap reads world corners.
        for (int i = 0; i < 20 && loader->currentState() != SaveLoader::state::Idling; ++i) Frame();
        engine::UiCanvas::LayoutAll();
    }
    // This body runs before the members are destroyed, so no write is pending when the fixture
    // gives up its store.
    ~BonusPopupTest() override { engine::StoreWriter::WaitUntilIdle(); }

    // Draining the writer after the step keeps the results independent of how fast the writes
    // finish.
    void Frame(float dt = 0.1f) {
        Step(dt);
        engine::StoreWriter::WaitUntilIdle();
    }
    // The panel is the text's parent. Its own active flag ignores the ancestors, so this tells
    // nothing about whether the popup is open.
    bool PanelShown(const engine::Ref<engine::UiText>& text) const { return text->object().parent()->activeSelf(); }
    // Corners 0 and 2 are opposite, so their mean is the centre of the button. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    void Tap(const char* button) {
        engine::SceneObject* b = popup->object().FindChild("Card")->FindChild(button);
        ASSERT_NE(b, nullptr) << button;
        const auto corners = b->GetComponent<engine::UiRect>()->WorldCorners();
        engine::UiEventSystem::Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    }
    // A buff offer whose grant counts its calls.
    void OfferBuff() { bonus->UIActivate(3, MiniIslandBonusType::Buff_GateRate, [this] { ++grants; }); }

    std::shared_ptr<fieldkit::MemoryStore> store = std::make_shared<fieldkit::MemoryStore>();
    UI_PopUp_Bonus* popup = nullptr;
    SaveLoader* loader = nullptr;
    MiniIsland_BonusManager* bonus = nullptr;
    Admob_Interstitial* interstitial = nullptr;
    Admob_Reward* reward = nullptr;
    int grants = 0;
};

}  // namespace

TEST_F(BonusPopupTest, EachKindShowsOnlyItsPanelWithItsPicture) {
    struct Case {
        const char* name;
        void (*open)(UI_PopUp_Bonus&);
        bool coin, gem, buff;
        engine::UiIcon picture;
    };
    const Case cases[] = {
        {"coin", [](UI_PopUp_Bonus& p) { p.UIActivate_GetCoin("3.0K"); }, true, false, false, engine::UiIcon::Coin},
        {"gem", [](UI_PopUp_Bonus& p) { p.UIActivate_GetGem("19"); }, false, true, false, engine::UiIcon::Gem},
        {"buff", [](UI_PopUp_Bonus& p) { p.UIActivate_BuffGateRate(20, 60); }, false, false, true, engine::UiIcon::GateRateUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*popup);
        EXPECT_TRUE(popup->object().activeSelf());
        EXPECT_EQ(PanelShown(popup->tmp_getCoin), c.coin);
        EXPECT_EQ(PanelShown(popup->tmp_getGem), c.gem);
        EXPECT_EQ(PanelShown(popup->tmp_buff), c.buff);
        EXPECT_EQ(popup->icon->sprite, engine::UiIcons::Get(c.picture));
        popup->Close();
    }
    // Read after the last Close: the coin and gem texts must have survived both closing and the
    // later kinds.
    EXPECT_EQ(popup->tmp_getCoin->text(), "3.0K");
    EXPECT_EQ(popup->tmp_getGem->text(), "19");
    EXPECT_EQ(popup->tmp_buff->text(), "Gate Rate 20% Up");
    EXPECT_EQ(popup->tmp_buffTime->text(), "60");
}

TEST_F(BonusPopupTest, TheNormalButtonGrantsAndClosesInTheTapWhetherOrNotTheInterstitialIsReady) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "interstitial ready" : "interstitial counting");
        // The first pass needs the interstitial still counting, so the frames spent in the
        // constructor must stay below its duration.
        if (ready) Frame(0.3f), Frame(0.3f), Frame(0.3f), Frame(0.3f);
        ASSERT_EQ(interstitial->isReady(), ready);
        OfferBuff();
        ASSERT_TRUE(popup->object().activeSelf());
        // The counter runs on over both passes, so each pass compares with its own starting value.
        const int before = grants;
        Tap("NormalButton");
        EXPECT_EQ(grants, before + 1);
        EXPECT_FALSE(popup->object().activeSelf());
        EXPECT_EQ(bonus->getBuffTime(), 30);
        EXPECT_EQ(interstitial->isReady(), ready);  // the interstitial path leaves its cooldown alone
        Frame();
    }
}

TEST_F(BonusPopupTest, TheBonusButtonWaitsForTheRewardGateThenGrantsTheRaisedBonusOnce) {
    OfferBuff();
    Tap("BonusButton");
    // The popup is still open, so this second tap lands as well; the two requests together may
    // grant only once.
    Tap("BonusButton");
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(popup->object().activeSelf());
    Frame();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(bonus->getBuffTime(), 60);
    EXPECT_FALSE(popup->object().activeSelf());
    // One more frame would expose a second grant that arrives late.
    Frame();
    EXPECT_EQ(grants, 1);
}

TEST_F(BonusPopupTest, TheNormalAndTheBonusButtonInOneFrameGrantOnce) {
    OfferBuff();
    Tap("BonusButton");
    popup->ClickCallBack_NormalGet();  // the normal button in the same frame, before the gate's step
    EXPECT_EQ(grants, 1);
    // The gate now answers the request of the bonus button, but the offer is already used up: no
    // second grant, and the buff time stays 30 instead of the raised 60.
    Frame();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(bonus->getBuffTime(), 30);
    EXPECT_FALSE(popup->object().activeSelf());
}
