#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "engine/uikit/UiSlider.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/UI_PopUpBase.h"

// The offline-earnings popup: the amount, the hours paid against the maximum, and two ways to collect, the
// plain amount or five times it through the reward gate.
class UI_OfflineEarning : public UI_PopUpBase {
public:
    engine::Ref<engine::UiText> tmp_getCoin;
    engine::Ref<engine::UiSlider> slider_progress;  // hours paid as a share of the maximum
    engine::Ref<engine::UiText> tmp_hour;

    // Fills the texts and the slider, then opens.
    void Initialize(std::string _getCoin, std::string _hour, float _fillRate);
    // The plain amount, then closes.
    void ClickCallBack_NormalGet();
    // Hands the reward gate the x5 collection and the close; stays open until the gate runs it.
    void ClickCallBack_GoAD();
    // Closes without collecting.
    void Close() override;
};
