/*
 * Brings an island's stage, lock, gates and spikes in line with its save record. Initialize
 * applies the whole record, whereas LevelUpCall applies one raised level and then stores the new
 * record in saveData. The parts keep no link to the record, so a changed level reaches them only
 * through these calls.
 */
#include "field/IslandCont.h"

#include "core/SaveLoader.h"
#include "engine/log/Log.h"
#include "masterdata/DataBase.h"

engine::Task<> IslandCont::Initialize() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) {
        engine::Log::Error("IslandCont: no SaveLoader in the scene");
        co_return;
    }
    IslandData& record = co_await loader->Get_IslandData(islandIndex);
    saveData = record;
    if (mStageBase) mStageBase->Initialize(saveData.level_stageObejct);
    // Without a lock object the guard is left untouched here too, since ShowLock switches both.
    if (obj_islandLocked) ShowLock(!saveData.isOpen);
    for (auto& gate : gateConts)
        if (gate) gate->Initialize(islandIndex, saveData.level_gate, saveData.level_gateCount);
    for (auto& spike : spikeConts)
        if (spike) spike->Initialize(islandIndex, saveData.level_spike);
}

engine::Task<> IslandCont::IslandFirstOpen() {
    // Applies the record's levels first, so gates and spikes are set before the effect plays and
    // the wait begins.
    co_await Initialize();
    if (eff_islandOpen) eff_islandOpen->Play();
    co_await engine::Delay(kOpenWaitMs, engine::TimeKind::Scaled);
    ShowLock(false);
}

void IslandCont::ShowLock(bool shown) {
    if (obj_islandLocked) obj_islandLocked->SetActive(shown);
    if (obj_guard) obj_guard->SetActive(shown);
}

void IslandCont::LevelUpCall(IslandData newSaveData, EnhanceContentsType _type) {
    // Stage upgrades need no tables and go through without a DataBase. For the types listed here a
    // missing one ends the call before saveData changes.
    const bool needsTables = _type == EnhanceContentsType::Gate || _type == EnhanceContentsType::GateCount ||
                             _type == EnhanceContentsType::Spike;
    DataBase* db = DataBase::Inst();
    if (needsTables && !db) {
        engine::Log::Error("IslandCont: no DataBase in the scene");
        return;
    }
    switch (_type) {
        case EnhanceContentsType::Obejct:
            if (mStageBase) mStageBase->LevelUp(newSaveData.level_stageObejct);
            break;
        case EnhanceContentsType::Gate: {
            const int r = db->mSO_WorldParameter->Get_ParameterGate_Calc(islandIndex, newSaveData.level_gate).first;
            for (auto& gate : gateConts)
                if (gate) gate->LevelUp_Rate(r);
            break;
        }
        case EnhanceContentsType::GateCount: {
            // The rate goes along with the count because gates that were off skipped earlier rate
            // upgrades.
            const int r = db->mSO_WorldParameter->Get_ParameterGate_Calc(islandIndex, newSaveData.level_gate).first;
            for (auto& gate : gateConts)
                if (gate) gate->LevelUp_GateCount(newSaveData.level_gateCount, r);
            break;
        }
        case EnhanceContentsType::Spike: {
            const SO_WorldParameter& tables = *db->mSO_WorldParameter;
            const auto row = tables.Get_ParameterSpike(islandIndex);
            if (!row) break;  // the lookup has logged; the spikes stay as they are
            // The top level switches the spikes off: with levelMax 5, level 4 is still active,
            // while level 5 passes -1 and false.
            const bool active = newSaveData.level_spike < row->levelMax;
            const float s = active ? tables.Get_ParameterSpike_Calc(islandIndex, newSaveData.level_spike).first : -1.0f;
            for (auto& spike : spikeConts)
                if (spike) spike->LevelUp(s, active);
            break;
        }
        case EnhanceContentsType::BallTime:
        case EnhanceContentsType::BallValue:
        case EnhanceContentsType::BallCTR:
            break;
    }
    // Reached even when the spike row is missing or the type belongs to a generator, so the record
    // is stored in those cases too.
    saveData = newSaveData;
}
