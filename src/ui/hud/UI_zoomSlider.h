#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiSlider.h"

// The camera zoom slider beside the footer, with its zoom-in and zoom-out buttons. Its value is always 1 minus
// the camera's zoom rate: 1 is fully zoomed in.
class UI_zoomSlider : public engine::Component {
public:
    // Expected to run from 0 to 1.
    engine::Ref<engine::UiSlider> zoomSlider;

    // Shows 1 - the camera's current zoom.
    void OnFirstFrame() override;
    // A zoom step of -0.1 (in) or +0.1 (out), then shows 1 - the new rate.
    void CallBack_ZoomIn();
    void CallBack_ZoomOut();
    // Zooms to 1 - the slider's value at once.
    void CallBack_SliderValueChange();

private:
    void Step(float _deltaRate);
    void Show(float _rate);
};
