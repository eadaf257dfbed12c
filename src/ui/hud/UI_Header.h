#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiText.h"

class UI_BoosterCont;
class UI_DayTimer;

// The strip of the heads-up display that is always on screen: the coin and gem counters, the three booster
// widgets, the day dial and the buttons to the shop, the base-upgrade screen and the settings popup.
// The counters never read the wallet: the wallet pushes every new balance into Set_Coin or Set_Gem, and the
// counter counts from the amount it was given last to the new one.
class UI_Header : public engine::Component {
public:
    engine::Ref<engine::UiText> tmp_coin;
    engine::Ref<engine::UiText> tmp_gem;
    engine::Ref<UI_BoosterCont> boosterCont_ballGene;
    engine::Ref<UI_BoosterCont> boosterCont_rate;
    engine::Ref<UI_BoosterCont> boosterCont_ballSize;
    engine::Ref<UI_DayTimer> mUI_DayTimer;
    // The amounts last passed in (not what is on screen yet).
    std::int64_t coin_now = 0;
    std::int64_t gem_now = 0;

    // Counts tmp_coin from coin_now to `_coin` over 0.5 s after `_waitTime` seconds, in the number of the old
    // amount's unit, and ends on the new amount's general form and unit; coin_now takes `_coin` at once.
    // Earlier counts of the same counter go on: every running one writes the text.
    void Set_Coin(std::int64_t _coin, float _waitTime);
    // The same for tmp_gem and gem_now.
    void Set_Gem(std::int32_t _gem, float _waitTime);

    // The shop tab popup, the base-upgrade screen and the settings popup.
    void ClickCallBack_ShopMenuActivate();
    void ClickCallBack_BaseUPgradeActivate();
    void ClickCallBack_SettingActivate();

    // The booster manager's calls reach the three widgets through the registry's header.
    void OnCreate() override;
    void OnFirstFrame() override;
};
