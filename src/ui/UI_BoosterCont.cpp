/*
 * Shows whether a booster is running and how much of its time bar is filled, and turns clicks into
 * reward requests. Each click handler stops if its booster is already on; otherwise it passes the
 * gate an action that switches the booster on through BoosterManager.
 */
#include "ui/UI_BoosterCont.h"

#include <functional>

#include "ads/Admob_Reward.h"
#include "progression/BoosterManager.h"

namespace {

// Hands a reward action to the reward gate, which runs it at its next step.
void ShowRewardedAd(std::function<void()> action) {
    // Without a gate the action is dropped and the booster stays off.
    if (Admob_Reward* gate = Admob_Reward::Inst()) gate->ShowRewardedAd(std::move(action));
}

}  // namespace

void UI_BoosterCont::OnFirstFrame() { Initialize(false); }

void UI_BoosterCont::Initialize(bool _isBoosterON) {
    // The two objects are opposites: exactly one is asked to be active, and either may be absent.
    if (engine::SceneObject* on = obj_boosterON.get()) on->SetActive(_isBoosterON);
    if (engine::SceneObject* off = obj_boosterOff.get()) off->SetActive(!_isBoosterON);
}

void UI_BoosterCont::SliderRateMod(float _rate) {
    if (engine::UiImage* bar = image_timeSlider.get()) bar->SetFillAmount(_rate);
}

void UI_BoosterCont::OnClickCallBack_Booster_BallGene() {
    BoosterManager* boosters = BoosterManager::Inst();
    if (!boosters || boosters->isBoostON_ballGene()) return;
    ShowRewardedAd([] {
        // Looked up again because the action runs later, when the manager found at the click may
        // be gone.
        if (BoosterManager* b = BoosterManager::Inst()) b->BoostStateChange_BallGenerator(true);
    });
}

void UI_BoosterCont::OnClickCallBack_Booster_BallValue() {
    BoosterManager* boosters = BoosterManager::Inst();
    if (!boosters || boosters->isBoostON_ballValue()) return;
    ShowRewardedAd([] {
        if (BoosterManager* b = BoosterManager::Inst()) b->BoostStateChange_BallValue(true);
    });
}

void UI_BoosterCont::OnClickCallBack_Booster_BallSize() {
    BoosterManager* boosters = BoosterManager::Inst();
    if (!boosters || boosters->isBoostON_ballSize()) return;
    ShowRewardedAd([] {
        if (BoosterManager* b = BoosterManager::Inst()) b->BoostStateChange_BallSize(true);
    });
}
