#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiText.h"
#include "masterdata/BaseUpgradeData.h"
#include "masterdata/UpgradeParam.h"

class UI_BaseUpgradeManager;

// One row of the base-upgrade screen: the upgrade's name and description, its rate now and after the next
// level, the gem price, a star per level reached and the buy button (or the maximum mark at the last level).
class UI_BaseUpgradeUnit : public engine::Component {
public:
    static constexpr glm::vec4 kColorReady{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kColorShort{1.0f, 0.0f, 0.0f, 1.0f};

    // The upgrade of the row (none when the table has no row for its index) and the table row of its saved
    // level (none until the first refresh has read the record, or when the table has no row for that level).
    const std::optional<BaseUpgradeData>& baseUpgradeData() const { return baseUpgradeData_; }
    const std::optional<UpgradeParam>& upgradeParamData() const { return upgradeParamData_; }
    // The saved level, copied at each refresh.
    int level = 1;

    engine::Ref<engine::UiText> tmp_title;
    engine::Ref<engine::UiText> tmp_description;
    engine::Ref<engine::UiText> tmp_param_now;
    engine::Ref<engine::UiText> tmp_param_aft;
    engine::Ref<engine::UiText> tmp_requiredGem;
    engine::Ref<engine::SceneObject> obj_purchaseButton;
    engine::Ref<engine::SceneObject> obj_levelMax;
    std::vector<engine::Ref<engine::UiImage>> image_star;

    // Takes the upgrade `_index` of the table and shows its name and description.
    void ParamSet(int _index, UI_BaseUpgradeManager* _manager);
    // Refreshes the row from the saved level (awaits the record, which a first lookup creates and saves).
    engine::Task<> Initialize();
    // Colours the gem price by what the wallet covers now.
    void PriceCheck();
    // The buy button: the purchase flow of the screen for this row.
    void ClickCallBack_UpgradeCall();

    // "{0}%" of a rate times 100, computed in single precision and truncated (1.05 shows 104%).
    static std::string PercentText(float _value);

private:
    void ShowNoLevelRow();

    std::optional<BaseUpgradeData> baseUpgradeData_;
    std::optional<UpgradeParam> upgradeParamData_;
};
