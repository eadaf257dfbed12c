#pragma once
#include "engine/scene/Ref.h"
#include "engine/uikit/UiImage.h"
#include "ui/indicators/UI_Gauge.h"

// A fill gauge indicator (the circle and the bar templates).
class UI_CircleTimer : public UI_Gauge {
public:
    engine::Ref<engine::UiImage> image_gauge;

    // 0 empties the gauge at once; any other share is reached by a 0.15 s tween from the current fill.
    void Set_FillGauge(float _rate);
};
