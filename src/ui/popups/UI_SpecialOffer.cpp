/*
 * Fills the offer popup for a generator or a gate and reports the answer to SpecialOfferManager: a
 * refusal directly, a claim only from the reward gate's callback.
 */
#include "ui/popups/UI_SpecialOffer.h"

#include "engine/format/NumberFormat.h"
#include "engine/math/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "progression/SpecialOfferManager.h"
#include "ui/kit/RewardRequest.h"
#include "ui/kit/UI_Manager.h"

namespace {

// Switches the text's parent, so the caption and frame of the row go with the value.
void ShowHolder(const engine::Ref<engine::UiText>& text, bool show) {
    if (!text) return;
    if (engine::SceneObject* holder = text->object().parent()) holder->SetActive(show);
}

}  // namespace

void UI_SpecialOffer::Init(SpecialOfferType _type, std::int64_t _ballValue, float _duration, float _gateRate,
                           std::int32_t _lifeTime) {
    const bool generator = _type == SpecialOfferType::Generator;
    ShowHolder(tmp_ballValue, generator);
    ShowHolder(tmp_duration, generator);
    ShowHolder(tmp_gateRate, _type == SpecialOfferType::Gate);
    // Only the texts of the shown kind are written; the hidden rows keep their old ones. Any type
    // other than Generator takes the gate's picture.
    if (generator) {
        if (icon) icon->sprite = icon_gene;
        const auto [number, unit] = UI_Manager::Get_CoinToString(_ballValue);
        if (tmp_ballValue) tmp_ballValue->SetText(number + unit);
        if (tmp_duration) tmp_duration->SetText(engine::FormatFixed(_duration, 2) + "s");
    } else {
        if (icon) icon->sprite = icon_gate;
        // The rate comes as a fraction: 0.25 becomes 25 and reads "25%".
        const float percent = _gateRate * 100.0f;
        if (tmp_gateRate) tmp_gateRate->SetText(engine::FormatInteger(engine::SaturateCast<std::int32_t>(percent)) + "%");
    }
    if (tmp_lifeTime) tmp_lifeTime->SetText(engine::FormatInteger(_lifeTime));
    UI_PopUpBase::Open();
}

void UI_SpecialOffer::OnClick_Claim() {
    // The popup is closed first but its object is still needed: the callback claims through the
    // Ref, and without the popup there is no claim.
    Close();
    engine::Ref<UI_SpecialOffer> self(this);
    RequestReward([self] {
        if (self) self->ShowedAD();
    });
}

void UI_SpecialOffer::OnClick_Close() {
    if (SpecialOfferManager* manager = SpecialOfferManager::Inst()) manager->OfferCancel();
    Close();
}

void UI_SpecialOffer::ShowedAD() {
    if (SpecialOfferManager* manager = SpecialOfferManager::Inst()) manager->OfferClaim();
}
