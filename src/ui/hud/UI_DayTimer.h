#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiImage.h"
#include "progression/DayDial.h"

// The header's day dial, driven by the day cycle: the day and evening arcs show the phases' shares of the
// cycle, and the hand turns clockwise once per cycle.
class UI_DayTimer : public engine::Component, public DayDial {
public:
    engine::Ref<engine::UiImage> image_day;
    engine::Ref<engine::UiImage> image_eve;
    engine::Ref<engine::SceneObject> trans_rotateObj;
    float rotateRate_now = 0.0f;

    // The day's share of the cycle, and the share of day and sunset together (0 to 1).
    void Init(float _rateDay, float _rateEve) override;
    // Turns the hand to -360 x `_rate` degrees about z over 3 s, the shortest way.
    void SetTime(float _rate) override;
};
