/*
 * Sells permanent upgrade levels for gems through a list of rows. The first opening numbers the
 * child rows, and each opening starts a refresh of all of them. A purchase reads the level data
 * its row has loaded, checks it against the table and the wallet, then pays, saves and refreshes
 * that row. currentState_ ties this together: UpgradeCall goes ahead only from Idling.
 */
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"

#include <exception>
#include <string>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "masterdata/DataBase.h"
#include "progression/BaseUpgradeManager.h"
#include "ui/baseupgrade/UI_BaseUpgradeUnit.h"

void UI_BaseUpgradeManager::Open() {
    currentState_ = State::Loading;
    if (!isInitializeFin) Initialize();
    // These refreshes are not awaited, so the popup can be Idling while a row still waits for its
    // record; UpgradeCall refuses such a row because its level data is empty.
    for (const auto& u : list_upgradeUnits)
        if (UI_BaseUpgradeUnit* row = u.get()) row->Initialize();
    UI_PopUpBase::Open();
    currentState_ = State::Idling;
}

void UI_BaseUpgradeManager::PriceCheck() {
    for (const auto& u : list_upgradeUnits)
        if (UI_BaseUpgradeUnit* row = u.get()) row->PriceCheck();
}

void UI_BaseUpgradeManager::Initialize() {
    // Numbers start at 1 and advance only on children that carry the row component, so a plain
    // decoration between two rows leaves no gap.
    int next = 1;
    if (engine::SceneObject* parent = trans_upgradeUnit.get())
        for (engine::SceneObject* child : parent->children())
            if (UI_BaseUpgradeUnit* row = child->GetComponent<UI_BaseUpgradeUnit>()) {
                list_upgradeUnits.emplace_back(row);
                row->ParamSet(next++, this);
            }
    isInitializeFin = true;
}

engine::Task<> UI_BaseUpgradeManager::UpgradeCall(UI_BaseUpgradeUnit* _unit) {
    if (currentState_ != State::Idling || !_unit) co_return;
    const std::optional<UpgradeParam> param = _unit->upgradeParamData();
    if (!param) {
        engine::Log::Info("base upgrade: the row has no level data yet");
        co_return;
    }
    if (param->IsLastLevel()) co_return;
    SaveLoader* loader = SaveLoader::Inst();
    GameWatcher* wallet = GameWatcher::Inst();
    const DataBase* db = DataBase::Inst();
    if (!loader || !wallet || !db || !loader->saveData_loaded) co_return;
    // The saturating sum gives back the same level at the top of the integer range, which the next
    // test catches. A row at level 3 needs a table row for level 4.
    const std::int32_t nextLevel = engine::SaturatingAdd<std::int32_t>(param->level, 1);
    if (nextLevel == param->level || !db->mSO_BaseUpgrade->Get_UpgradeParam(param->index, nextLevel)) {
        engine::Log::Error("base upgrade " + std::to_string(param->index) + ": no table row for level " +
                           std::to_string(nextLevel) + "; not sold");
        co_return;
    }
    if (wallet->gem() < param->requiredGem) {
        engine::Log::Info("Gem is short...");
        co_return;
    }

    // No await lies between the Idling test and this line, so two calls cannot both get past it.
    currentState_ = State::Doing;
    const engine::Ref<UI_BaseUpgradeUnit> row(_unit);
    try {
        // The record the level goes into exists before anything is paid.
        co_await loader->Get_BaseUpgradeData(param->index);
        wallet->Set_Gem(-static_cast<std::int64_t>(param->requiredGem), 0.0f);
        co_await loader->Save_BaseUpgradeData(param->index, nextLevel);
    } catch (const std::exception& e) {
        // The live record keeps what was set; the next save writes it.
        engine::Log::Error(std::string("base upgrade: the purchase was not saved: ") + e.what());
    }
    // Reached after a failed save too, so the row and the rates follow the live record. The
    // reference is tested because the row may have gone during the awaits.
    if (row) row->Initialize();
    if (BaseUpgradeManager* rates = BaseUpgradeManager::Inst()) rates->LevelUpCall_ParamInit(param->index);
    currentState_ = State::Idling;
}
