#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/uikit/UiText.h"

// The developer's menu: adds coins or gems, forces the phase of the day, reloads the master data from the
// spreadsheet service and deletes the save record, then starts the scene again. Each handler is bound to one
// of its buttons; nothing else calls them.
class DebugCanvas : public engine::Component {
public:
    // The menu's panel, shown and hidden by the toggle.
    engine::Ref<engine::SceneObject> obj_mainUI;
    // The state label of the master-data reload.
    engine::Ref<engine::UiText> tmp_SOreloadState;

    static constexpr const char* kReloadStart = "Master Reload start";
    static constexpr const char* kReloadFinish = "Finish";
    // The large amounts as single precision gives them: 1e11 and 1e14 come out as these.
    static constexpr std::int64_t kCoin100B = 99'999'997'952;
    static constexpr std::int64_t kCoin100T = 100'000'000'376'832;

    void DebugMenuActivate();
    void GetCoin_1M();
    void GetCoin_100M();
    void GetCoin_100B();
    void GetCoin_100T();
    void GetGem_1k();
    void SetDayTime_Day();
    void SetDayTime_Sunset();
    void SetDayTime_Night();
    // Starts a reload beside any still running; the label shows its start and its end.
    void MasterSOReload();
    // Stops play, deletes the save (the wallet and the record take no change meanwhile) and, when that
    // worked, loads the scene again on the fresh record.
    void SaveDataDelete();

private:
    engine::Task<> MasterReloadRoutine();
    engine::Task<> SaveDataDeleteRoutine();
    void SetReloadState(const char* text);
};
