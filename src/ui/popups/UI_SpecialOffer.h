#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiSprite.h"
#include "engine/uikit/UiText.h"
#include "progression/SpecialOfferType.h"
#include "ui/kit/UI_PopUpBase.h"

// The special-offer popup: the offer's picture and values; claim (through the reward gate) or refuse.
// Each value text sits in a holder of its own, shown only for the kind of offer it belongs to.
class UI_SpecialOffer : public UI_PopUpBase {
public:
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> tmp_ballValue;
    engine::Ref<engine::UiText> tmp_duration;
    engine::Ref<engine::UiText> tmp_gateRate;
    engine::Ref<engine::UiText> tmp_lifeTime;
    const engine::UiSprite* icon_gene = nullptr;
    const engine::UiSprite* icon_gate = nullptr;

    // Fills the texts of the offer's kind, shows their holders, then opens.
    void Init(SpecialOfferType _type, std::int64_t _ballValue, float _duration, float _gateRate, std::int32_t _lifeTime);
    // Closes at once, then hands the reward gate the claim.
    void OnClick_Claim();
    // Refuses the offer (a new cycle), then closes.
    void OnClick_Close();

private:
    void ShowedAD();
};
