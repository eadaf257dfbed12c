/*
 * Switches a booster widget between its two looks, sets its time ring and turns taps into reward
 * requests. A tap does not change the look: the granted reward tells BoosterManager, which drives
 * Initialize and SliderRateMod through hooks set in UI_Header.cpp.
 */
#include "ui/hud/UI_BoosterCont.h"

#include <functional>

#include "progression/BoosterManager.h"
#include "ui/kit/RewardRequest.h"

void UI_BoosterCont::OnFirstFrame() { Initialize(false); }

void UI_BoosterCont::Initialize(bool _isBoosterON) {
    if (engine::SceneObject* on = obj_boosterON.get()) on->SetActive(_isBoosterON);
    if (engine::SceneObject* off = obj_boosterOff.get()) off->SetActive(!_isBoosterON);
}

// A rate of 0.25 leaves a quarter of the ring filled.
void UI_BoosterCont::SliderRateMod(float _rate) {
    if (engine::UiImage* bar = image_timeSlider.get()) bar->SetFillAmount(_rate);
}

void UI_BoosterCont::OnClickCallBack_Booster_BallGene() {
    BoosterManager* boosters = BoosterManager::Inst();
    if (!boosters || boosters->isBoostON_ballGene()) return;
    // The callback captures nothing and asks for the manager again, so it depends on neither this
    // widget nor the pointer tested above still being valid when the reward comes.
    RequestReward([] {
        if (BoosterManager* b = BoosterManager::Inst()) b->BoostStateChange_BallGenerator(true);
    });
}

void UI_BoosterCont::OnClickCallBack_Booster_BallValue() {
    BoosterManager* boosters = BoosterManager::Inst();
    if (!boosters || boosters->isBoostON_ballValue()) return;
    RequestReward([] {
        if (BoosterManager* b = BoosterManager::Inst()) b->BoostStateChange_BallValue(true);
    });
}

void UI_BoosterCont::OnClickCallBack_Booster_BallSize() {
    BoosterManager* boosters = BoosterManager::Inst();
    if (!boosters || boosters->isBoostON_ballSize()) return;
    RequestReward([] {
        if (BoosterManager* b = BoosterManager::Inst()) b->BoostStateChange_BallSize(true);
    });
}
