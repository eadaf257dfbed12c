#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "ui/kit/UI_PopUpBase.h"

class UI_ContentsUnit;

// The ball-design shop: the rows under trans_contentsUnit show designs 0, 1, 2 ... of the catalogue. A row
// sells its design for coins or gems, or, once owned, selects it for every generator's balls. isSaving keeps
// further purchases, selections and closing through the shop out while a save runs; it is cleared on every
// path, errors included.
class UI_ShopManager_BallDesign : public UI_PopUpBase {
public:
    engine::Ref<engine::SceneObject> trans_contentsUnit;
    std::vector<engine::Ref<UI_ContentsUnit>> list_purchaseUnits;
    bool isInitialized = false;
    bool isSaving = false;

    // Collects and fills the rows at the first opening only, then shows the shop.
    void Open() override;
    // Recolours every row's price by the wallet now (at each opening and each wallet change while open).
    void PriceCheck();
    // Hides the shop unless a save runs.
    void Close() override;
    // The shop's close button: nothing while a save runs; otherwise closes the tab popup and the shop.
    void OnClickCallBack_CloseButton();

    // Buys design `_index` (pays, saves ownership, does not select). Refused while a save runs, for a design
    // outside the catalogue and for one already owned; its ownership record exists before anything is paid.
    engine::Task<> BallDesignPurchaseCall(int _index);
    // Selects design `_index`: saves the choice and re-skins every generator's balls.
    engine::Task<> BallDesignChangeCall(int _index);

private:
    void ShopContentsState_Initialize();
};
