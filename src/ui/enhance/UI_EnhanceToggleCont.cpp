/*
 * Ties one tab to the menu: Init binds index and menu and shows the tab by its table row, and
 * OnClick passes the index on. Init has to run first, since OnClick does nothing without a menu.
 */
#include "ui/enhance/UI_EnhanceToggleCont.h"

#include "engine/scene/SceneObject.h"
#include "masterdata/DataBase.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/kit/IconSprites.h"

void UI_EnhanceToggleCont::Init(int _islandIndex, UI_EnhanceMenu_Island* _manager) {
    manager = engine::Ref<UI_EnhanceMenu_Island>(_manager);
    islandIndex_ = _islandIndex;
    std::optional<Parameter_IslandOpen> row;
    if (const DataBase* db = DataBase::Inst(); db && _manager)
        row = db->mSO_WorldParameter->Get_ParameterIslandOpen(_manager->selectEnhanceType(), _islandIndex);
    // Without a database, a manager or a matching row the optional stays empty, which hides the
    // tab just as an inactive row does.
    if (row && row->isActive) {
        object().SetActive(true);
        if (engine::UiImage* image = image_icon.get()) image->sprite = IconSprites::Of(row->icon);
        IsToggleOn();
    } else {
        object().SetActive(false);
    }
}

void UI_EnhanceToggleCont::IsToggleOn() {
    if (engine::UiToggle* t = toggle.get()) t->SetIsOnWithoutNotify(islandIndex_ == 1);
}

void UI_EnhanceToggleCont::OnClick() {
    engine::UiToggle* t = toggle.get();
    if (!t || !t->isOn()) return;
    if (UI_EnhanceMenu_Island* menu = manager.get()) menu->Callback_TabChange(islandIndex_);
}
