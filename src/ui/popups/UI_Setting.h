#pragma once
#include <string>

#include "core/S_Setting.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "engine/uikit/UiSlider.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/UI_PopUpBase.h"

// The settings popup: a slider for the effects volume and one for the music (0 to 100), which change the
// sound at once and live in the record's own settings object, the game's version, and a save on close.
class UI_Setting : public UI_PopUpBase {
public:
    engine::Ref<engine::UiSlider> slider_SE;
    engine::Ref<engine::UiSlider> slider_BGM;
    engine::Ref<engine::UiText> tmp_version;
    // The live record's settings (not a copy), taken at opening; none until then.
    S_Setting* nowData = nullptr;

    // The game's version text, set in the build.
    static std::string VersionText();

    // Takes the settings, sets the sliders and the version line, then shows the popup.
    void Open() override;
    // Saves the settings and hides the popup once they are written; a failed save keeps it open.
    void Close() override;
    void OnValueChange_SE();
    void OnValueChange_BGM();

private:
    engine::Task<> OpenRoutine();
    engine::Task<> CloseRoutine();
};
