#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiText.h"

// Draws a graphic only while the text it goes with says something: the ">" that leads to a next value
// goes when the next value is emptied.
class ShownWithText : public engine::Component {
public:
    engine::Ref<engine::UiGraphic> graphic;
    engine::Ref<engine::UiText> text;

    void Apply();

    void OnEnable() override { Apply(); }
    void OnLateStep() override { Apply(); }
};
