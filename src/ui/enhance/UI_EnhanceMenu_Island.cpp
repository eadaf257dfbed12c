/*
 * Runs the enhancement menu: choosing a tab fills the body from a save record and moves the
 * camera, and a purchase takes coins, changes the record, saves it and tells the field.
 * ContentAllInit selects the record that the two purchase coroutines work on; with none selected
 * they return without charging. Purchases start only from Idling, and FlowInProgress holds Saving
 * until they end. Because saves are awaited, a flow keeps its own record and mode and asks Shows
 * before it touches the body again.
 */
#include "ui/enhance/UI_EnhanceMenu_Island.h"

#include <string>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "field/BallGeneratorManager.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/IslandManager.h"
#include "masterdata/DataBase.h"
#include "progression/DaytimeManager.h"
#include "ui/enhance/UI_EnhanceContents_Island.h"
#include "ui/enhance/UI_EnhanceIslandOpen.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"

using engine::Task;

// Holds the menu in Saving for one purchase or opening flow and puts it back to Idling when the flow ends,
// however it ends: an error (a missing table row) or a routine dropped with its object included.
class UI_EnhanceMenu_Island::FlowInProgress {
public:
    explicit FlowInProgress(UI_EnhanceMenu_Island& menu) : menu_(&menu) { menu.currentState_ = state::Saving; }
    ~FlowInProgress() {
        // Looked up through the reference, since the menu itself can be gone by the time an
        // awaited flow ends.
        if (UI_EnhanceMenu_Island* menu = menu_.get()) menu->currentState_ = state::Idling;
    }
    // A copy's destructor would put the menu back to Idling while the flow is still running.
    FlowInProgress(const FlowInProgress&) = delete;
    FlowInProgress& operator=(const FlowInProgress&) = delete;

private:
    engine::Ref<UI_EnhanceMenu_Island> menu_;
};

void UI_EnhanceMenu_Island::OpenAndSetType(EnhanceMenuType _setType) {
    // Set before Open, because the tabs and the fill read the mode while the menu opens.
    selectEnhanceType_ = _setType;
    Open();
}

void UI_EnhanceMenu_Island::Open() {
    // Both purchase calls refuse to start in Loading.
    currentState_ = state::Loading;
    // Where the player had the camera, for the closing to give back; an opening over an open menu keeps it.
    if (!cameraBeforeOpen_)
        if (CameraManager* camera = CameraManager::Inst())
            if (CameraTargetCont* target = camera->freeMoveTargetCont.get()) cameraBeforeOpen_ = target->transform().localPosition();
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (UI_EnhanceToggleCont* tab = toggles[i].get()) tab->Init(static_cast<int>(i) + 1, this);
    UI_PopUpBase::Open();
    // Init sets the toggle only on tabs with an active row; this pass covers the others too.
    for (const auto& t : toggles)
        if (UI_EnhanceToggleCont* tab = t.get()) tab->IsToggleOn();
    // An Open over an open menu must not add a second listener: its key would overwrite the first
    // one, and Close could then remove only the newer.
    if (GameWatcher* wallet = GameWatcher::Inst(); wallet && !listening_) {
        coinListener_ = wallet->event_coinMod.AddListener([this] { ContentsCoinCheck(); }, Watch());
        listening_ = true;
    }
    // Tab 1 is on: the opening chooses it like a tap would, so the camera frames index 1.
    Callback_TabChange(1);
    currentState_ = state::Idling;
}

void UI_EnhanceMenu_Island::Close() {
    if (listening_) {
        if (GameWatcher* wallet = GameWatcher::Inst()) wallet->event_coinMod.RemoveListener(coinListener_);
        listening_ = false;
    }
    selectIslandData = nullptr;
    UI_PopUpBase::Close();
    if (CameraManager* camera = CameraManager::Inst()) {
        // The target is moved before the camera returns to it, so the camera finds it at the old
        // position.
        if (CameraTargetCont* target = camera->freeMoveTargetCont.get(); target && cameraBeforeOpen_)
            target->SetPosition(*cameraBeforeOpen_);
        camera->CameraTargetToFreeObejct();
        camera->GiveBackZoom();
    }
    // Cleared so that the next Open records the camera afresh; a value left here would make it
    // skip the recording.
    cameraBeforeOpen_.reset();
}

void UI_EnhanceMenu_Island::Callback_TabChange(int _index) {
    // The task is not awaited, so the camera move below does not wait for the save record.
    ContentAllInit(_index);
    CameraManager* camera = CameraManager::Inst();
    if (!camera) return;
    if (selectEnhanceType_ == EnhanceMenuType::Island) {
        if (IslandManager* islands = IslandManager::Inst()) camera->CameraTargetToIsland(islands->Get_islandPosition(_index));
    } else if (BallGeneratorManager* generators = BallGeneratorManager::Inst()) {
        // A generator that is not in the scene has no position: the camera stays where it is.
        if (const auto position = generators->Get_GeneratorPosition(_index)) camera->CameraTargetToIsland(*position);
    }
}

Task<> UI_EnhanceMenu_Island::ContentAllInit(int _index) {
    const DataBase* db = DataBase::Inst();
    SaveLoader* loader = SaveLoader::Inst();
    if (!db || !loader || !loader->saveData_loaded) {
        engine::Log::Error("enhance menu: no master data or save record to fill from");
        co_return;
    }
    // Copied because selectEnhanceType_ can change while the record is awaited; the record and the
    // locked panel then belong to the same mode.
    const EnhanceMenuType mode = selectEnhanceType_;
    if (const auto row = db->mSO_WorldParameter->Get_ParameterIslandOpen(mode, _index))
        if (engine::UiText* title = tmp_selectIsland.get()) title->SetText(row->islandName);
    // Recorded before the wait, so Shows already answers for the index being loaded, not for the
    // one whose rows are still visible.
    shownIndex_ = _index;

    bool isOpen = false;
    if (mode == EnhanceMenuType::Generator) {
        selectIslandData = nullptr;
        GeneratorData& record = co_await loader->Get_GeneratorData(_index);
        selectGeneratorData = &record;
        isOpen = record.isOpen;
        if (isOpen)
            for (const auto& c : contents)
                if (UI_EnhanceContents_Island* row = c.get()) row->Init(record);
    } else {
        selectGeneratorData = nullptr;
        IslandData& record = co_await loader->Get_IslandData(_index);
        selectIslandData = &record;
        isOpen = record.isOpen;
        if (isOpen)
            for (const auto& c : contents)
                if (UI_EnhanceContents_Island* row = c.get()) row->Init(record);
    }
    // Rows and locked panel exclude each other: an open record hides the panel, a closed one hides
    // the rows and fills the panel with its price.
    if (isOpen) {
        if (UI_EnhanceIslandOpen* panel = content_islandOpen.get()) panel->object().SetActive(false);
    } else {
        for (const auto& c : contents)
            if (UI_EnhanceContents_Island* row = c.get()) row->object().SetActive(false);
        if (UI_EnhanceIslandOpen* panel = content_islandOpen.get()) panel->Init(mode, _index);
    }
}

void UI_EnhanceMenu_Island::ContentsCoinCheck() {
    for (const auto& c : contents)
        if (UI_EnhanceContents_Island* row = c.get()) row->CoinCheck();
    if (UI_EnhanceIslandOpen* panel = content_islandOpen.get()) panel->CoinCheck();
}

// A flow that resumes after its save can find the menu closed, in the other mode or on another
// tab; each of the three tests rules out one of these.
bool UI_EnhanceMenu_Island::Shows(EnhanceMenuType _type, int _index) const {
    return object().activeSelf() && selectEnhanceType_ == _type && shownIndex_ == _index;
}

Task<> UI_EnhanceMenu_Island::Callback_LevelUp(EnhanceContentsType _type, std::int64_t _requiredCoin,
                                               UI_EnhanceContents_Island* _cont) {
    SaveLoader* loader = SaveLoader::Inst();
    GameWatcher* wallet = GameWatcher::Inst();
    if (!loader || !wallet || !loader->saveData_loaded) co_return;
    // Both tests come before anything is changed, so a refusal leaves nothing to undo. A second
    // tap during a save fails on the state.
    if (loader->Get_Coin() < _requiredCoin || currentState_ != state::Idling) co_return;

    // The record and the mode this flow started with; the selection may change while it awaits its save.
    const EnhanceMenuType mode = selectEnhanceType_;
    // Only the pointer of the current mode is taken, so a record selected earlier in the other
    // mode cannot receive the upgrade.
    GeneratorData* generator = mode == EnhanceMenuType::Generator ? selectGeneratorData : nullptr;
    IslandData* island = mode == EnhanceMenuType::Island ? selectIslandData : nullptr;
    if (!generator && !island) co_return;
    // Held as a reference because the row can be destroyed during the save; it is tested again
    // before use.
    const engine::Ref<UI_EnhanceContents_Island> row(_cont);

    // Created after the early returns on purpose: its destructor sets Idling, which a call refused
    // during another flow's save must not do.
    const FlowInProgress flow(*this);
    // The price goes in as a negative change: 250 coins become -250.
    wallet->Set_Coin_ForceSave(-_requiredCoin, 0.0f);
    // Saturating, so a level of 2147483647 stays there instead of overflowing the signed integer.
    auto raise = [](std::int32_t& level) { level = engine::SaturatingAdd<std::int32_t>(level, 1); };
    bool refreshed = false;
    if (generator) {
        switch (_type) {
            case EnhanceContentsType::BallTime: raise(generator->level_time); break;
            case EnhanceContentsType::BallValue: raise(generator->level_value); break;
            case EnhanceContentsType::BallCTR: raise(generator->level_CTR); break;
            default: break;
        }
        co_await loader->Save_GeneratorData(*generator);
        if (BallGeneratorManager* generators = BallGeneratorManager::Inst()) generators->LevelUpCall(_type, *generator);
        // Shows alone is not enough: the index is recorded before its record arrives, so the
        // selected pointer has to match as well.
        if (row && Shows(mode, generator->index) && selectGeneratorData == generator) {
            row->Init(*generator);
            refreshed = true;
        }
    } else {
        switch (_type) {
            case EnhanceContentsType::Obejct: raise(island->level_stageObejct); break;
            case EnhanceContentsType::Gate: raise(island->level_gate); break;
            case EnhanceContentsType::GateCount: raise(island->level_gateCount); break;
            case EnhanceContentsType::Spike: raise(island->level_spike); break;
            default: break;
        }
        co_await loader->Save_IslandData(*island);
        if (IslandManager* islands = IslandManager::Inst()) islands->LevelUpCall(_type, *island);
        if (row && Shows(mode, island->islandIndex) && selectIslandData == island) {
            row->Init(*island);
            refreshed = true;
        }
    }
    // Plays only after a refill, so the effect never appears on a row that now stands for another
    // record.
    if (refreshed) row->EnhanceEffectPlay();
}

Task<> UI_EnhanceMenu_Island::Callback_IslandOpen(int _islandIndex, std::int64_t _requiredCoin) {
    SaveLoader* loader = SaveLoader::Inst();
    GameWatcher* wallet = GameWatcher::Inst();
    if (!loader || !wallet || !loader->saveData_loaded) co_return;
    if (currentState_ != state::Idling) co_return;
    const EnhanceMenuType mode = selectEnhanceType_;
    GeneratorData* generator = mode == EnhanceMenuType::Generator ? selectGeneratorData : nullptr;
    IslandData* island = mode == EnhanceMenuType::Island ? selectIslandData : nullptr;
    if (!generator && !island) co_return;

    const FlowInProgress flow(*this);
    // Paid first: the opened record's save then carries the payment too.
    wallet->Set_Coin_ForceSave(-_requiredCoin, 0.0f);
    if (island) {
        island->isOpen = true;
        // An opened island starts at level 1 in its four parameters, so the first upgrade of each
        // leads to level 2.
        island->level_stageObejct = 1;
        island->level_gate = 1;
        island->level_gateCount = 1;
        island->level_spike = 1;
        co_await loader->Save_IslandData(*island);
        if (IslandManager* islands = IslandManager::Inst()) islands->IslandOpenCall(_islandIndex);
    } else {
        generator->isOpen = true;
        generator->level_time = 1;
        generator->level_value = 1;
        generator->level_CTR = 1;
        co_await loader->Save_GeneratorData(*generator);
        if (BallGeneratorManager* generators = BallGeneratorManager::Inst()) generators->GeneratorOpen(generator->index);
    }
    // isOpen is true by now, so this refill replaces the locked panel with the rows. If the player
    // has moved on, the body is left alone.
    if (Shows(mode, _islandIndex)) ContentAllInit(_islandIndex);
    // The flow guard lives through this delay too, so further purchases stay refused until the
    // lamps have been updated.
    co_await engine::Delay(500);
    // The lamps of every island, the opened one included, take the phase of the day in force.
    if (DaytimeManager* daytime = DaytimeManager::Inst()) daytime->LightObjectCallBack();
}

const engine::UiSprite* UI_EnhanceMenu_Island::Get_StageGimmickIcon(int _islandIndex) const {
    // Valid indices run from 1 to the array's size: with 4 icons, index 4 gives entry 3, while 0
    // and 5 return null. Testing for 1 first keeps a negative index from turning into a huge
    // unsigned number in the cast.
    if (_islandIndex >= 1 && static_cast<std::size_t>(_islandIndex) <= icon_stageGimmick.size())
        return icon_stageGimmick[static_cast<std::size_t>(_islandIndex) - 1];
    engine::Log::Info("Icon not set !!!");
    return nullptr;
}
