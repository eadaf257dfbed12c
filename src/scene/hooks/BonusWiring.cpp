/*
 * Passes bonus results from the field to the bonus popup, which each hook looks up afresh through
 * the screen registry. With no registry or no popup, the hook drops its text or rate and returns
 * normally.
 */
#include "scene/hooks/BonusWiring.h"

#include <string>

#include "field/BonusHooks.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_PopUp_Bonus.h"

namespace scene {
namespace {

// The registry is tested first because the popup reference lives inside it.
UI_PopUp_Bonus* Popup() {
    UI_Manager* screens = UI_Manager::Inst();
    return screens ? screens->mUI_PopUp_Bonus.get() : nullptr;
}

}  // namespace

void WireBonusHooks() {
    BonusHooks::UIActivate_GetCoin = [](std::string text) {
        if (UI_PopUp_Bonus* popup = Popup()) popup->UIActivate_GetCoin(std::move(text));
    };
    BonusHooks::UIActivate_GetGem = [](std::string text) {
        if (UI_PopUp_Bonus* popup = Popup()) popup->UIActivate_GetGem(std::move(text));
    };
    BonusHooks::UIActivate_BuffGateRate = [](int rate, int seconds) {
        if (UI_PopUp_Bonus* popup = Popup()) popup->UIActivate_BuffGateRate(rate, seconds);
    };
}

}  // namespace scene
