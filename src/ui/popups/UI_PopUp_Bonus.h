#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiText.h"
#include "field/MiniIslandBonusType.h"
#include "ui/kit/UI_PopUpBase.h"

// The bonus popup of a ready mini-island: one of three panels (coins, gems, the gate-rate buff) with the
// drawn bonus, a normal button that takes it as drawn and a bonus button that takes the raised bonus
// through the reward gate.
class UI_PopUp_Bonus : public UI_PopUpBase {
public:
    // The large picture of the bonus.
    engine::Ref<engine::UiImage> icon;
    // The amounts; the parent object of each is its panel.
    engine::Ref<engine::UiText> tmp_getCoin;
    engine::Ref<engine::UiText> tmp_getGem;
    engine::Ref<engine::UiText> tmp_buff;
    engine::Ref<engine::UiText> tmp_buffTime;
    // The pictures the large one takes.
    engine::Ref<engine::UiImage> icon_coin;
    engine::Ref<engine::UiImage> icon_gem;
    engine::Ref<engine::UiImage> icon_buff_vallRate;

    void UIActivate_GetCoin(std::string _getCoin);
    void UIActivate_GetGem(std::string _getGem);
    void UIActivate_BuffGateRate(int _ballRate, int _buffTime);

    // The normal button: through the interstitial gate when it is ready, then closes at once.
    void ClickCallBack_NormalGet();
    // The bonus button: the raised grant and the closing wait for the reward gate's next step.
    void ClickCallBack_GoAD();

private:
    void ObjectActivate(MiniIslandBonusType _type);
    void TakeIcon(const engine::Ref<engine::UiImage>& from);
};
