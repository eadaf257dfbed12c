/*
 * Fills one shop row from its catalogue entry and passes its button clicks to the shop.
 * FirstDataSet binds the row to an index and ends in Init, which looks up ownership and the design
 * in use; the shop calls Init again after a purchase or selection, and PriceCheck alone when just
 * the wallet matters. The row pays and selects nothing itself: its click handlers test their
 * conditions and hand over the index.
 */
#include "ui/shop/UI_ContentsUnit.h"

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/format/NumberFormat.h"
#include "field/BallGeneratorManager.h"
#include "masterdata/DataBase.h"
#include "ui/kit/IconSprites.h"
#include "ui/shop/UI_ShopManager_BallDesign.h"

namespace {

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a generator manager design 0 counts as in use, so row 0 gets the mark.
int DesignInUse() {
    const BallGeneratorManager* generators = BallGeneratorManager::Inst();
    return generators ? generators->selectBallMaterialIndex() : 0;
}

}  // namespace

void UI_ContentsUnit::FirstDataSet(int _index, UI_ShopManager_BallDesign* _manager) {
    manager = _manager;
    index = _index;
    const DataBase* db = DataBase::Inst();
    data = db ? db->mSO_DesignShopData->GetShopData_Ball(_index) : std::nullopt;
    if (!data) {
        // The lookup wrote its error line; a row with no design shows nothing and sells nothing.
        object().SetActive(false);
        return;
    }
    if (engine::UiImage* icon = image_icon.get()) icon->sprite = IconSprites::Of(data->icon);
    if (engine::UiText* name = tmp_name.get()) name->SetText(data->designName);
    Init();
}

void UI_ContentsUnit::Init() {
    if (!data) return;
    SaveLoader* loader = SaveLoader::Inst();
    // Until the save is loaded ownership is unknown, and the row keeps its present look.
    if (!loader || !loader->saveData_loaded) return;
    bool added = false;
    isAlreadyGet = loader->Get_BallDesignIsAlreadyGet(index, added);
    Show(button_get ? &button_get->object() : nullptr, !isAlreadyGet);
    Show(button_set ? &button_set->object() : nullptr, isAlreadyGet);
    Show(obj_selectMark.get(), index == DesignInUse());
    if (isAlreadyGet) return;
    Show(obj_coin.get(), data->coinType == RequiredCoinType::Coin);
    Show(obj_gem.get(), data->coinType == RequiredCoinType::Gem);
    if (engine::UiText* price = tmp_requiredNum.get()) price->SetText(engine::FormatInteger(data->requiredNum));
    PriceCheck();
}

void UI_ContentsUnit::PriceCheck() {
    if (!data || isAlreadyGet) return;
    if (engine::UiText* price = tmp_requiredNum.get()) price->SetColor(CoinReadyCheck() ? kColorReady : kColorShort);
}

bool UI_ContentsUnit::CoinReadyCheck() const {
    const GameWatcher* wallet = GameWatcher::Inst();
    if (!wallet || !data) return false;
    // An exact balance is enough: for a price of 500, 500 passes and 499 does not.
    if (data->coinType == RequiredCoinType::Gem) return wallet->gem() >= data->requiredNum;
    return wallet->coin() >= data->requiredNum;
}

void UI_ContentsUnit::OnClickCallBack_Get() {
    // Tested again at the click, since the wallet may have changed after the price was coloured.
    if (!data || !CoinReadyCheck()) return;
    if (UI_ShopManager_BallDesign* shop = manager.get()) shop->BallDesignPurchaseCall(index);
}

void UI_ContentsUnit::OnClickCallBack_Set() {
    if (!data || !isAlreadyGet || index == DesignInUse()) return;
    if (UI_ShopManager_BallDesign* shop = manager.get()) shop->BallDesignChangeCall(index);
}
