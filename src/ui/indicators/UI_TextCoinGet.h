#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/uikit/UiText.h"
#include "ui/indicators/UI_Gauge.h"

// The floating coin text at a gate: shows up with a small jitter, rises, fades and gives itself back.
class UI_TextCoinGet : public UI_Gauge {
public:
    // The coin text, a child of the indicator.
    engine::Ref<engine::UiText> tmp_getCoin;
    // Jitter of the text's start position in the indicator's local units.
    const float posiRange = 20.0f;
    // The rise-and-fade sequence, built on first use and reused.
    engine::Sequence seq;

    // A small dollar sign and the text, in the colour, then the rise-and-fade.
    void SetText(const std::string& _setText, glm::vec4 _setColor);
    // Clears the target, hides the indicator and puts the text back at its centre, fully opaque.
    void Return() override;

private:
    static constexpr float kRiseTo = 50.0f;  // the text's local y at the end of the rise

    void BuildSequence();

    float riseFrom_ = 0.0f;  // the y drawn at this use
};
