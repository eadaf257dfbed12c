#pragma once
#include "engine/scene/Ref.h"
#include "ui/kit/UI_PopUpBase.h"

// The shop's tab popup: it opens on its ball-design tab and shows the ball-design shop inside it.
class UI_ShopTabManager : public UI_PopUpBase {
public:
    enum class ShopTabType { BallDesign = 0 };

    ShopTabType currentShopType = ShopTabType::BallDesign;
    // The shop page of the selected tab.
    engine::Ref<UI_PopUpBase> currentPopUp;

    // Selects the ball-design tab, opens its shop, then shows the tab popup itself.
    void Open() override;
    void Close() override;
    // The ball-design tab: nothing while it is already selected.
    void OnClickCallBack_BallDesign();
    // The back button: closes the selected shop (which refuses while it saves), then the tab popup, always.
    void OnClickCallBack_Back();
};
