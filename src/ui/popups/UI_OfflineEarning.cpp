/*
 * Shows the offline earnings and passes the player's choice to OfflineEarningManager, looked up at
 * each click.
 */
#include "ui/popups/UI_OfflineEarning.h"

#include <utility>

#include "progression/OfflineEarningManager.h"
#include "ui/kit/RewardRequest.h"

void UI_OfflineEarning::Initialize(std::string _getCoin, std::string _hour, float _fillRate) {
    if (tmp_getCoin) tmp_getCoin->SetText(std::move(_getCoin));
    if (tmp_hour) tmp_hour->SetText(std::move(_hour));
    if (slider_progress) slider_progress->SetValue(_fillRate);
    UI_PopUpBase::Open();
}

void UI_OfflineEarning::ClickCallBack_NormalGet() {
    if (OfflineEarningManager* manager = OfflineEarningManager::Inst()) manager->NormalBonusGet();
    Close();
}

// The grant doesn't depend on the popup: if it is gone when the gate runs the callback, the bonus
// is still given and only the closing is skipped.
void UI_OfflineEarning::ClickCallBack_GoAD() {
    engine::Ref<UI_OfflineEarning> self(this);
    RequestReward([self] {
        if (OfflineEarningManager* manager = OfflineEarningManager::Inst()) manager->RewardBonusGet();
        if (self) self->Close();
    });
}

void UI_OfflineEarning::Close() { UI_PopUpBase::Close(); }
