#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiText.h"
#include "masterdata/EnhanceMenuType.h"
#include "ui/kit/HButton.h"

// The locked panel of the enhancement menu: a generator or island that is not open yet, its opening price
// and the open button.
class UI_EnhanceIslandOpen : public engine::Component {
public:
    engine::Ref<engine::UiText> tmp_title;
    engine::Ref<engine::UiImage> image_island;
    engine::Ref<engine::UiText> tmp_requiredCoin;
    engine::Ref<HButton> button_open;
    bool isReady = false;
    int selectIslandIndex = -1;
    std::int64_t requiredCoin = 0;

    // Shows the panel for index `_islandIndex` of mode `_type`.
    void Init(EnhanceMenuType _type, int _islandIndex);
    void CoinCheck();
    void OnClick_Purchase();

    void OnFirstFrame() override;
};
