/*
 * Keeps the tab popup and the page inside it together. Opening looks the ball-design shop up
 * through UI_Manager and keeps it in currentPopUp, which the back button closes before the popup.
 */
#include "ui/shop/UI_ShopTabManager.h"

#include "ui/kit/UI_Manager.h"
#include "ui/shop/UI_ShopManager_BallDesign.h"

namespace {

UI_ShopManager_BallDesign* BallDesignShop() {
    const UI_Manager* ui = UI_Manager::Inst();
    return ui ? ui->mUI_ShopManager_BallDesign.get() : nullptr;
}

}  // namespace

void UI_ShopTabManager::Open() {
    currentShopType = ShopTabType::BallDesign;
    UI_ShopManager_BallDesign* shop = BallDesignShop();
    // Null when no shop is registered; the popup still opens, and the back button then closes it
    // alone.
    currentPopUp = shop;
    if (shop) shop->Open();
    UI_PopUpBase::Open();
}

void UI_ShopTabManager::Close() { UI_PopUpBase::Close(); }

void UI_ShopTabManager::OnClickCallBack_BallDesign() {
    if (currentShopType == ShopTabType::BallDesign) return;
    currentShopType = ShopTabType::BallDesign;
    UI_ShopManager_BallDesign* shop = BallDesignShop();
    if (shop) shop->Open();
    currentPopUp = shop;
}

void UI_ShopTabManager::OnClickCallBack_Back() {
    if (UI_PopUpBase* page = currentPopUp.get()) page->Close();
    UI_PopUpBase::Close();
}
