#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiText.h"

// A coin text of UI_GetCoinManager: shows an amount, rises a little and hides.
class UI_GetCoin : public engine::Component {
public:
    engine::Ref<engine::UiText> tmp_getCoin;

    // Shows a half-size dollar sign and the amount with its unit in the colour, rising by 0.5 over
    // 0.75 s, then hides.
    void Initialize(std::int64_t _count, glm::vec4 _color);
    void NotActivate();
};
