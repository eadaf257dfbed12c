/*
 * Fills the locked panel from the opening table and keeps its button and price colour in step with
 * the wallet. Init stores the index and price that CoinCheck and OnClick_Purchase read later, so
 * it has to run before either can work on the right entry. A tap only forwards those two values to
 * the menu, which takes the payment and opens the record.
 */
#include "ui/enhance/UI_EnhanceIslandOpen.h"

#include "core/GameWatcher.h"
#include "engine/scene/SceneObject.h"
#include "masterdata/DataBase.h"
#include "ui/enhance/UI_EnhanceContents_Island.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/kit/IconSprites.h"
#include "ui/kit/UI_Manager.h"

void UI_EnhanceIslandOpen::OnFirstFrame() {
    if (GameWatcher* wallet = GameWatcher::Inst()) wallet->event_coinMod.AddListener([this] { CoinCheck(); }, Watch());
}

void UI_EnhanceIslandOpen::Init(EnhanceMenuType _type, int _islandIndex) {
    // Activated first, because the CoinCheck at the end returns early on an inactive object.
    object().SetActive(true);
    selectIslandIndex = _islandIndex;
    const DataBase* db = DataBase::Inst();
    if (!db) return;
    const auto row = db->mSO_WorldParameter->Get_ParameterIslandOpen(_type, _islandIndex);
    if (!row) return;
    requiredCoin = row->OpeningPrice();
    if (engine::UiText* t = tmp_requiredCoin.get()) t->SetText(UI_EnhanceContents_Island::CostText(requiredCoin));
    if (engine::UiImage* image = image_island.get()) image->sprite = IconSprites::Of(row->icon);
    if (engine::UiText* t = tmp_title.get()) t->SetText(row->islandName + " is locked");
    CoinCheck();
}

void UI_EnhanceIslandOpen::CoinCheck() {
    // A hidden panel skips coin changes; Init checks again when it is next shown.
    if (!object().activeInHierarchy()) return;
    const GameWatcher* wallet = GameWatcher::Inst();
    isReady = wallet && wallet->coin() >= requiredCoin;
    if (HButton* button = button_open.get()) button->SetEnabled(isReady);
    if (engine::UiText* t = tmp_requiredCoin.get())
        t->SetColor(isReady ? UI_EnhanceContents_Island::kColorReady : UI_EnhanceContents_Island::kColorShort);
}

void UI_EnhanceIslandOpen::OnClick_Purchase() {
    if (!isReady) return;
    const UI_Manager* ui = UI_Manager::Inst();
    if (UI_EnhanceMenu_Island* menu = ui ? ui->mUI_EnhanceMenu_Island.get() : nullptr)
        menu->Callback_IslandOpen(selectIslandIndex, requiredCoin);
}
