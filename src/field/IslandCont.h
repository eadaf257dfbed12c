#pragma once
#include <vector>

#include "core/IslandData.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "field/EnhanceContentsType.h"
#include "field/GateCont.h"
#include "field/SpikeCont.h"
#include "field/StageBase.h"

// One island: brings its stage gimmick, gates and spikes up from its save record and applies upgrades.
class IslandCont : public engine::Component {
public:
    engine::Ref<StageBase> mStageBase;
    std::vector<engine::Ref<GateCont>> gateConts;
    std::vector<engine::Ref<SpikeCont>> spikeConts;
    engine::Ref<engine::SceneObject> obj_islandLocked;  // may be absent
    engine::Ref<engine::SceneObject> obj_guard;         // shown with the lock cover
    engine::Ref<engine::ParticleBurst> eff_islandOpen;
    int islandIndex = 0;  // 1-based; key of its record
    IslandData saveData;  // the record as last taken

    static constexpr int kOpenWaitMs = 200;

    virtual engine::Task<> Initialize();
    // After the menu has opened and saved the record.
    engine::Task<> IslandFirstOpen();
    void LevelUpCall(IslandData newSaveData, EnhanceContentsType _type);

private:
    void ShowLock(bool shown);
};
