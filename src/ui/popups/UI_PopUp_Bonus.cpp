/*
 * Fills the bonus popup for one kind of bonus and sends the chosen button's grant to
 * MiniIsland_BonusManager. Each activation method follows the same path: choose the panel, write
 * the text, copy the picture, open. The two buttons differ in timing, as the normal one closes
 * without waiting for its ad and the bonus one closes from the ad's callback.
 */
#include "ui/popups/UI_PopUp_Bonus.h"

#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "engine/format/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "field/MiniIsland_BonusManager.h"

namespace {

void ShowPanelOf(const engine::Ref<engine::UiText>& text, bool shown) {
    if (engine::UiText* t = text.get())
        if (engine::SceneObject* panel = t->object().parent()) panel->SetActive(shown);
}

void SetText(const engine::Ref<engine::UiText>& text, std::string value) {
    if (engine::UiText* t = text.get()) t->SetText(std::move(value));
}

// A free function with no tie to the popup, so it can run as the ad's callback after the popup has
// closed.
void NormalBonusGet() {
    if (MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst()) bonus->NormalBonusGet();
}

}  // namespace

// Sets all three panels each time, so a panel left from the previous bonus is hidden. A type
// outside these three hides them all.
void UI_PopUp_Bonus::ObjectActivate(MiniIslandBonusType _type) {
    ShowPanelOf(tmp_getCoin, _type == MiniIslandBonusType::Coin);
    ShowPanelOf(tmp_getGem, _type == MiniIslandBonusType::Gem);
    ShowPanelOf(tmp_buff, _type == MiniIslandBonusType::Buff_BallValue);
}

void UI_PopUp_Bonus::TakeIcon(const engine::Ref<engine::UiImage>& from) {
    // With either image missing, the large picture keeps the sprite it had.
    if (icon && from) icon->sprite = from->sprite;
}

void UI_PopUp_Bonus::UIActivate_GetCoin(std::string _getCoin) {
    ObjectActivate(MiniIslandBonusType::Coin);
    SetText(tmp_getCoin, std::move(_getCoin));
    TakeIcon(icon_coin);
    Open();
}

void UI_PopUp_Bonus::UIActivate_GetGem(std::string _getGem) {
    ObjectActivate(MiniIslandBonusType::Gem);
    SetText(tmp_getGem, std::move(_getGem));
    TakeIcon(icon_gem);
    Open();
}

void UI_PopUp_Bonus::UIActivate_BuffGateRate(int _ballRate, int _buffTime) {
    // The buff panel is the ball-value buff's; the gate-rate buff shows on it.
    ObjectActivate(MiniIslandBonusType::Buff_BallValue);
    // A rate of 25 reads "Gate Rate 25% Up".
    SetText(tmp_buff, "Gate Rate " + engine::FormatInteger(_ballRate) + "% Up");
    SetText(tmp_buffTime, engine::FormatInteger(_buffTime));
    TakeIcon(icon_buff_vallRate);
    Open();
}

void UI_PopUp_Bonus::ClickCallBack_NormalGet() {
    Admob_Interstitial* interstitial = Admob_Interstitial::Inst();
    if (interstitial && interstitial->isReady())
        interstitial->ShowAd(NormalBonusGet);
    else
        NormalBonusGet();
    Close();
}

void UI_PopUp_Bonus::ClickCallBack_GoAD() {
    Admob_Reward* reward = Admob_Reward::Inst();
    // Without the ad object nothing is granted and the popup stays open, so the normal button can
    // still be used.
    if (!reward) return;
    engine::Ref<UI_PopUp_Bonus> self(this);
    reward->ShowRewardedAd([self] {
        if (MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst()) bonus->RewardBonusGet();
        if (UI_PopUp_Bonus* popup = self.get()) popup->Close();
    });
}
