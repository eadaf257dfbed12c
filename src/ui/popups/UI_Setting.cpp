/*
 * Connects the settings popup to the saved settings. Opening and closing run as coroutines because
 * reading and saving are awaited. In between, slider changes go through Apply into the live record
 * and on to SoundManager, and closing saves that same record.
 */
#include "ui/popups/UI_Setting.h"

#include <exception>

#include "core/SaveLoader.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "sound/SoundManager.h"

#ifndef BALLISLES_VERSION
#error "BALLISLES_VERSION comes from the project's version in CMakeLists.txt"
#endif

std::string UI_Setting::VersionText() { return BALLISLES_VERSION; }

void UI_Setting::Open() {
    // The routine's task isn't kept here, so the scope names this popup's Watch() as the owner
    // before the routine starts.
    engine::TaskScheduler::OwnerScope owner(Watch());
    OpenRoutine();
}

engine::Task<> UI_Setting::OpenRoutine() {
    SaveLoader* loader = SaveLoader::Inst();
    // Until the save data is loaded, the popup doesn't open at all.
    if (!loader || !loader->saveData_loaded) co_return;
    try {
        S_Setting& live = co_await loader->Get_SettingData();
        // Must come before the sliders are set, because their change handlers write through this
        // pointer.
        nowData = &live;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("settings: not read: ") + e.what());
        co_return;
    }
    // Each value set raises the slider's change, which writes the same value back.
    if (engine::UiSlider* se = slider_SE.get()) se->SetValue(static_cast<float>(nowData->volume_SE));
    if (engine::UiSlider* bgm = slider_BGM.get()) bgm->SetValue(static_cast<float>(nowData->Volume_BGM));
    if (engine::UiText* version = tmp_version.get()) version->SetText("version " + VersionText());
    UI_PopUpBase::Open();
}

void UI_Setting::Close() {
    engine::TaskScheduler::OwnerScope owner(Watch());
    CloseRoutine();
}

engine::Task<> UI_Setting::CloseRoutine() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!nowData || !loader) co_return;
    const bool saved = co_await loader->Save_SettingData(*nowData);
    if (saved) UI_PopUpBase::Close();
}

namespace {

// The member pointer selects which volume is written, so both sliders share this code.
// SoundManager then gets the whole settings object, not just the changed field.
void Apply(S_Setting* data, const engine::Ref<engine::UiSlider>& slider, std::int32_t S_Setting::*field) {
    const engine::UiSlider* s = slider.get();
    if (!data || !s) return;
    data->*field = engine::SaturateCast<std::int32_t>(s->value());
    if (SoundManager* sound = SoundManager::Inst()) sound->SoundSettingMod(*data);
}

}  // namespace

void UI_Setting::OnValueChange_SE() { Apply(nowData, slider_SE, &S_Setting::volume_SE); }

void UI_Setting::OnValueChange_BGM() { Apply(nowData, slider_BGM, &S_Setting::Volume_BGM); }
