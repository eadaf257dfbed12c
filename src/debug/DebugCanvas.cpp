#include "debug/DebugCanvas.h"

#include <exception>
#include <string>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/time/Time.h"
#include "masterdata/DataBase.h"
#include "progression/DaytimeManager.h"

static_assert(engine::SaturateCast<std::int64_t>(1e11f) == DebugCanvas::kCoin100B);
static_assert(engine::SaturateCast<std::int64_t>(1e14f) == DebugCanvas::kCoin100T);

namespace {

void AddCoin(std::int64_t amount) {
    if (GameWatcher* wallet = GameWatcher::Inst()) wallet->Set_Coin(amount, 0.0f);
}

void SetDay(DayType type) {
    if (DaytimeManager* daytime = DaytimeManager::Inst()) daytime->DEBUG_TimeSet(type);
}

}  // namespace

void DebugCanvas::DebugMenuActivate() {
    if (engine::SceneObject* panel = obj_mainUI.get()) panel->SetActive(!panel->activeSelf());
}

void DebugCanvas::GetCoin_1M() { AddCoin(1'000'000); }
void DebugCanvas::GetCoin_100M() { AddCoin(100'000'000); }
void DebugCanvas::GetCoin_100B() { AddCoin(engine::SaturateCast<std::int64_t>(1e11f)); }
void DebugCanvas::GetCoin_100T() { AddCoin(engine::SaturateCast<std::int64_t>(1e14f)); }

void DebugCanvas::GetGem_1k() {
    if (GameWatcher* wallet = GameWatcher::Inst()) wallet->Set_Gem(1000, 0.0f);
}

void DebugCanvas::SetDayTime_Day() { SetDay(DayType::Day); }
void DebugCanvas::SetDayTime_Sunset() { SetDay(DayType::Sunset); }
void DebugCanvas::SetDayTime_Night() { SetDay(DayType::Night); }

void DebugCanvas::MasterSOReload() { MasterReloadRoutine(); }

void DebugCanvas::SaveDataDelete() { SaveDataDeleteRoutine(); }

void DebugCanvas::SetReloadState(const char* text) {
    if (engine::UiText* label = tmp_SOreloadState.get()) label->SetText(text);
}

// A failed reload ends here with its error (logged, as nobody awaits it); the label keeps its start text.
engine::Task<> DebugCanvas::MasterReloadRoutine() {
    SetReloadState(kReloadStart);
    DataBase* db = DataBase::Inst();
    if (!db) co_return;
    auto reload = db->LoadData();
    co_await reload;
    SetReloadState(kReloadFinish);
}

engine::Task<> DebugCanvas::SaveDataDeleteRoutine() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) co_return;
    // Play stops until the reload: no ball, timer or offer of this scene moves on.
    const float timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    try {
        auto deletion = loader->DEBUG_SaveDataDelete();
        if (!co_await deletion) {
            // Refused: another delete runs (and reloads the scene when it ends), or the record is still loading.
            engine::Time::SetTimeScale(timeScale);
            co_return;
        }
    } catch (const std::exception& e) {
        // The old record stays in force: so does this scene, at its speed.
        engine::Time::SetTimeScale(timeScale);
        engine::Log::Error(std::string("debug: the save was not deleted; the scene is not reloaded: ") + e.what());
        co_return;
    }
    // The reloaded scene starts at the normal speed, as a new start does; no frame of this one runs again.
    engine::Time::SetTimeScale(1.0f);
    engine::Runtime::Current().RequestReload();
}
