/*
 * Lists the ball designs and carries out the purchases and selections that the rows ask for. The
 * first Open binds the rows; a row's click then reaches one of two coroutines, which raise
 * isSaving, wait for SaveLoader, refresh the rows and lower the flag. Both test the flag before
 * anything else, so a purchase and a selection cannot overlap.
 */
#include "ui/shop/UI_ShopManager_BallDesign.h"

#include <exception>
#include <string>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/log/Log.h"
#include "field/BallGeneratorManager.h"
#include "masterdata/DataBase.h"
#include "ui/kit/UI_Manager.h"
#include "ui/shop/UI_ContentsUnit.h"
#include "ui/shop/UI_ShopTabManager.h"

void UI_ShopManager_BallDesign::Open() {
    if (!isInitialized) {
        int next = 0;
        if (engine::SceneObject* parent = trans_contentsUnit.get())
            for (engine::SceneObject* child : parent->children())
                if (UI_ContentsUnit* row = child->GetComponent<UI_ContentsUnit>()) {
                    list_purchaseUnits.emplace_back(row);
                    // Indices count rows, not children: for a row, a plain child and another row,
                    // the rows get 0 and 1.
                    row->FirstDataSet(next++, this);
                }
        isInitialized = true;
    }
    UI_PopUpBase::Open();
}

void UI_ShopManager_BallDesign::Close() {
    if (!isSaving) UI_PopUpBase::Close();
}

void UI_ShopManager_BallDesign::OnClickCallBack_CloseButton() {
    // Tested before the tab popup is touched, so a click during a save closes neither of the two.
    if (isSaving) return;
    if (UI_Manager* ui = UI_Manager::Inst())
        if (UI_ShopTabManager* tabs = ui->mUI_ShopTabManager.get()) tabs->Close();
    UI_PopUpBase::Close();
}

void UI_ShopManager_BallDesign::PriceCheck() {
    for (const auto& u : list_purchaseUnits)
        if (UI_ContentsUnit* row = u.get()) row->PriceCheck();
}

void UI_ShopManager_BallDesign::ShopContentsState_Initialize() {
    for (const auto& u : list_purchaseUnits)
        if (UI_ContentsUnit* row = u.get()) row->Init();
}

engine::Task<> UI_ShopManager_BallDesign::BallDesignPurchaseCall(int _index) {
    if (isSaving) co_return;
    SaveLoader* loader = SaveLoader::Inst();
    GameWatcher* wallet = GameWatcher::Inst();
    const DataBase* db = DataBase::Inst();
    if (!loader || !wallet || !db || !loader->saveData_loaded) co_return;
    const std::optional<DesignShopData> data = db->mSO_DesignShopData->GetShopData_Ball(_index);
    if (!data) co_return;
    // The lookup creates the ownership record, so the save below has it before the price is paid.
    bool added = false;
    if (loader->Get_BallDesignIsAlreadyGet(_index, added)) {
        engine::Log::Info("ball design " + std::to_string(_index) + " is already owned");
        co_return;
    }

    // Raised before the payment and the first wait, so a second click during the save cannot pay
    // again.
    isSaving = true;
    // The shop may be destroyed while the save runs; the check of this reference after the wait
    // keeps the coroutine off its members then.
    const engine::Ref<UI_ShopManager_BallDesign> self(this);
    try {
        // The price goes in as a negative amount, 300 as -300, widened to 64 bits before the sign
        // changes.
        if (data->coinType == RequiredCoinType::Gem)
            wallet->Set_Gem(-static_cast<std::int64_t>(data->requiredNum), 0.0f);
        else
            wallet->Set_Coin(-static_cast<std::int64_t>(data->requiredNum), 0.0f);
        co_await loader->Save_BallDesignState(_index, true);
    } catch (const std::exception& e) {
        // The live record keeps the ownership; the next save writes it.
        engine::Log::Error(std::string("ball design: the purchase was not saved: ") + e.what());
    }
    if (!self) co_return;
    ShopContentsState_Initialize();
    isSaving = false;
}

// Takes the index as given; the row has already tested that the design is owned and not in use.
engine::Task<> UI_ShopManager_BallDesign::BallDesignChangeCall(int _index) {
    if (isSaving) co_return;
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader || !loader->saveData_loaded) co_return;

    isSaving = true;
    const engine::Ref<UI_ShopManager_BallDesign> self(this);
    try {
        co_await loader->Save_BallDesignIndex(_index);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ball design: the selection was not saved: ") + e.what());
    }
    if (!self) co_return;
    if (BallGeneratorManager* generators = BallGeneratorManager::Inst()) {
        // Has its own try because an exception leaving here would skip the lines below and keep
        // isSaving raised.
        try {
            generators->BallDesignUpdate();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ball design: the balls were not re-skinned: ") + e.what());
        }
    }
    // Follows the re-skin because the rows read the design in use from the generator manager.
    ShopContentsState_Initialize();
    isSaving = false;
}
