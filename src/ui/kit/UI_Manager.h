#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"

class UI_Header;
class UI_Futter;
class UI_EnhanceMenu_Island;
class UI_ShopManager_BallDesign;
class UI_ShopTabManager;
class UI_BaseUpgradeManager;
class UI_PopUp_Bonus;
class UI_OfflineEarning;
class UI_SpecialOffer;
class UI_Setting;
class UI_OpenScreen;
class UI_SaveNotice;

// The screen registry and the amount formatters. At creation it registers as Inst (a second one
// removes itself) and, in both cases, puts the opening cover over the screen.
class UI_Manager : public engine::Manager<UI_Manager> {
public:
    // The screens, set in the scene.
    engine::Ref<UI_Header> mUI_Header;
    engine::Ref<UI_Futter> mUI_Futter;
    engine::Ref<UI_EnhanceMenu_Island> mUI_EnhanceMenu_Island;
    engine::Ref<UI_ShopManager_BallDesign> mUI_ShopManager_BallDesign;
    engine::Ref<UI_ShopTabManager> mUI_ShopTabManager;
    engine::Ref<UI_BaseUpgradeManager> mUI_BaseUpgradeManager;
    engine::Ref<UI_PopUp_Bonus> mUI_PopUp_Bonus;
    engine::Ref<UI_OfflineEarning> mUI_OfflineEarning;
    engine::Ref<UI_SpecialOffer> mUI_SpecialOffer;
    engine::Ref<UI_Setting> mUI_Setting;
    engine::Ref<UI_OpenScreen> mUI_OpenScreen;
    // The line that says progress is not being saved.
    engine::Ref<UI_SaveNotice> mUI_SaveNotice;

    // (number text, unit text): below 1000 the plain integer, else one decimal with K M B T Q Qa.
    static std::pair<std::string, std::string> Get_CoinToString(std::int64_t _coin);
    // (number, unit text, power of ten): the same split up to "q" at 1e15, the number carrying the
    // one-decimal rounding.
    static std::tuple<float, std::string, std::int32_t> Get_CoinToUnit(std::int64_t _coin);

protected:
    bool PreCreate() override;
};
