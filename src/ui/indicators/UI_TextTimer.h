/*
 * Adds to the gauge one text reference, which SetTimeText writes to only while it is set.
 */
#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "engine/uikit/UiText.h"
#include "ui/indicators/UI_Gauge.h"

// A countdown text indicator.
class UI_TextTimer : public UI_Gauge {
public:
    engine::Ref<engine::UiText> tmp_timer;

    void SetTimeText(std::string _setText);
};
