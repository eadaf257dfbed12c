#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/store/StoreProblem.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiText.h"

// The opening cover: a full-screen panel shown at full opacity while start-up loads the save, then
// faded out once. While the save cannot be loaded it says what is wrong and where, instead of "Loading...".
class UI_OpenScreen : public engine::Component {
public:
    static constexpr const char* kLoading = "Loading...";

    // The cover's own group alpha, taken from its object on the first ScreenON.
    engine::Ref<engine::UiGroupAlpha> CG;
    // The status line and the line under it that names the save file (set in the scene).
    engine::Ref<engine::UiText> text_status;
    engine::Ref<engine::UiText> text_file;
    // Fade-out time in seconds.
    float duration = 1.0f;

    // What keeps the save from loading while start-up tries again; an empty problem shows kLoading again.
    void ShowStoreProblem(const engine::StoreProblem& problem);

    // Shows the cover at full opacity.
    void ScreenON();
    // Fades the cover out over `duration`, then hides its object.
    void ScreenFeedOut();
};
