#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiGroupAlpha.h"

// The opening cover: a full-screen panel shown at full opacity while start-up loads the save, then
// faded out once.
class UI_OpenScreen : public engine::Component {
public:
    // The cover's own group alpha, taken from its object on the first ScreenON.
    engine::Ref<engine::UiGroupAlpha> CG;
    // Fade-out time in seconds.
    float duration = 1.0f;

    // Shows the cover at full opacity.
    void ScreenON();
    // Fades the cover out over `duration`, then hides its object.
    void ScreenFeedOut();
};
