#include "ui/UI_BoosterCont.h"

#include <functional>

#include "progression/BoosterManager.h"

namespace {

// Hands a reward action to the reward gate, which runs it at its next step.
// The reward gate (Admob_Reward::Inst()->ShowRewardedAd(action)) is not built yet: until it is, the action
// runs at once, here.
void ShowRewardedAd(const std::function<void()>& action) { action(); }

}  // namespace

void UI_BoosterCont::OnFirstFrame() { Initialize(false); }

void UI_BoosterCont::Initialize(bool _isBoosterON) {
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
