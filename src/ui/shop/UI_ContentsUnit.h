#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiText.h"
#include "masterdata/DesignShopData.h"
#include "ui/kit/HButton.h"

class UI_ShopManager_BallDesign;

// One row of the ball-design shop: the design's picture and name, and its price with a buy button or, once
// owned, a select button; a mark on the design in use. A row whose index the catalogue lacks stays hidden.
class UI_ContentsUnit : public engine::Component {
public:
    static constexpr glm::vec4 kColorReady{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kColorShort{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Ref<UI_ShopManager_BallDesign> manager;
    int index = 0;
    // The catalogue row; none when the catalogue has no design of this index.
    std::optional<DesignShopData> data;
    bool isAlreadyGet = false;

    engine::Ref<engine::UiText> tmp_name;
    engine::Ref<engine::UiImage> image_icon;
    engine::Ref<engine::SceneObject> obj_selectMark;
    engine::Ref<engine::SceneObject> obj_coin;
    engine::Ref<engine::SceneObject> obj_gem;
    engine::Ref<engine::UiText> tmp_requiredNum;
    engine::Ref<HButton> button_get;
    engine::Ref<HButton> button_set;

    void FirstDataSet(int _index, UI_ShopManager_BallDesign* _manager);
    void Init();
    // Colours the price of a design not owned by what the wallet covers now.
    void PriceCheck();
    // Buy: when the wallet covers the price.
    void OnClickCallBack_Get();
    // Select: an owned design that is not in use.
    void OnClickCallBack_Set();

private:
    bool CoinReadyCheck() const;
};
