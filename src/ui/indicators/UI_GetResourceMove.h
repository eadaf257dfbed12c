#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/uikit/UiImage.h"

namespace engine {
class Transform;
}

// A flying coin or gem icon: pops up at a random spot after a random wait and flies to a counter.
class UI_GetResourceMove : public engine::Component {
public:
    // Busy from UnitActivate until the flight has ended and hidden the icon.
    bool isActive() const { return isActive_; }

    engine::Ease setEase = engine::Ease::InSine;
    float duration = 0.6f;
    // Whether the icon hides itself and becomes free when it arrives.
    bool isMoveEndNotActive = true;
    // Scatter of the start position in the icon layer's units.
    float positionRange = 100.0f;
    // The longest random wait before the icon shows, in seconds.
    float waitActiveRange = 0.5f;
    engine::Ref<engine::UiImage> image_icon;

    // Starts one flight to where `_moveTarget` is when the icon shows.
    void UnitActivate(engine::Transform& _moveTarget);

private:
    bool isActive_ = true;
};
