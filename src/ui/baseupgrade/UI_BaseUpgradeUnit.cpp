/*
 * Shows one gem-priced upgrade and passes its buy button on to the screen. ParamSet picks the
 * upgrade from the table and must come before Initialize, which needs its index to await the saved
 * record and find the table row of that level. The result, upgradeParamData_, feeds both the price
 * colour and the screen's purchase flow, so the upgrade cannot be bought while it is empty.
 */
#include "ui/baseupgrade/UI_BaseUpgradeUnit.h"

#include <algorithm>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/format/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "masterdata/DataBase.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/kit/UI_Manager.h"

namespace {

void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
    if (engine::UiText* t = text.get()) t->SetText(value);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

std::string UI_BaseUpgradeUnit::PercentText(float _value) {
    const float percent = _value * 100.0f;
    return engine::FormatInteger(engine::SaturateCast<std::int32_t>(percent)) + "%";
}

void UI_BaseUpgradeUnit::ParamSet(int _index, UI_BaseUpgradeManager* /*_manager*/) {
    const DataBase* db = DataBase::Inst();
    baseUpgradeData_ = db ? db->mSO_BaseUpgrade->Get_BaseUpgradeData(_index) : std::nullopt;
    // Without a table entry the title and description keep their former text, and Initialize later
    // takes the no-level path.
    if (!baseUpgradeData_) return;
    SetText(tmp_title, baseUpgradeData_->upgradeName);
    SetText(tmp_description, baseUpgradeData_->description);
}

engine::Task<> UI_BaseUpgradeUnit::Initialize() {
    // Until the record has been read the row takes no purchase.
    upgradeParamData_.reset();
    SaveLoader* loader = SaveLoader::Inst();
    const DataBase* db = DataBase::Inst();
    if (!baseUpgradeData_ || !loader || !loader->saveData_loaded || !db) {
        ShowNoLevelRow();
        co_return;
    }
    // The object may be destroyed while the record is awaited, so the index is copied to a local
    // and the reference is tested before any member is touched again.
    const engine::Ref<UI_BaseUpgradeUnit> self(this);
    const int index = baseUpgradeData_->index;
    const S_BaseUpgrade& record = co_await loader->Get_BaseUpgradeData(index);
    if (!self) co_return;
    level = record.level;
    // Fetched again because the pointer taken before the await may no longer be valid.
    const DataBase* table = DataBase::Inst();
    upgradeParamData_ = table ? table->mSO_BaseUpgrade->Get_UpgradeParam(index, level) : std::nullopt;
    if (!upgradeParamData_) {
        ShowNoLevelRow();
        co_return;
    }
    const UpgradeParam& p = *upgradeParamData_;
    const bool last = p.IsLastLevel();
    SetText(tmp_param_now, PercentText(p.value));
    SetText(tmp_param_aft, last ? "---" : PercentText(p.value_next));
    SetText(tmp_requiredGem, engine::FormatInteger(p.requiredGem));
    // Must follow the assignment of upgradeParamData_, as PriceCheck returns at once without it.
    PriceCheck();
    Show(obj_purchaseButton, !last);
    Show(obj_levelMax, last);
    // Star i is lit while i is below the level: level 3 lights stars 0, 1 and 2.
    for (std::size_t i = 0; i < image_star.size(); ++i)
        if (engine::UiImage* star = image_star[i].get()) star->SetEnabled(static_cast<int>(i) < p.level);
}

void UI_BaseUpgradeUnit::PriceCheck() {
    if (!upgradeParamData_) return;
    const GameWatcher* wallet = GameWatcher::Inst();
    // A missing wallet counts as short, and a balance equal to the price is enough.
    const bool short_ = !wallet || wallet->gem() < upgradeParamData_->requiredGem;
    if (engine::UiText* t = tmp_requiredGem.get()) t->SetColor(short_ ? kColorShort : kColorReady);
}

// No table row for the saved level (or no upgrade): nothing to show or buy.
void UI_BaseUpgradeUnit::ShowNoLevelRow() {
    SetText(tmp_param_now, "---");
    SetText(tmp_param_aft, "---");
    SetText(tmp_requiredGem, "");
    Show(obj_purchaseButton, false);
    Show(obj_levelMax, false);
    // Uses the level member because there is no table row to read; it is 1 until a record has been
    // read.
    for (std::size_t i = 0; i < image_star.size(); ++i)
        if (engine::UiImage* star = image_star[i].get()) star->SetEnabled(static_cast<int>(i) < level);
}

void UI_BaseUpgradeUnit::ClickCallBack_UpgradeCall() {
    const UI_Manager* ui = UI_Manager::Inst();
    // The screen is found through UI_Manager, so the click does nothing until it is registered
    // there. The task is not awaited; UpgradeCall itself turns away a second click while a
    // purchase runs.
    if (UI_BaseUpgradeManager* screen = ui ? ui->mUI_BaseUpgradeManager.get() : nullptr) screen->UpgradeCall(this);
}
