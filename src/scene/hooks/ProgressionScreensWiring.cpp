/*
 * Forwards offline-earning results and special offers from the progression managers to their
 * popups. Each call looks the popup up through the registry and does nothing when it is absent, so
 * callers get no sign that nothing was shown.
 */
#include "scene/hooks/ProgressionScreensWiring.h"

#include <utility>

#include "progression/ProgressionScreens.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_OfflineEarning.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace scene {
namespace {

// A screen of the registry, or none while the scene has no registry or no such screen.
template <typename Screen>
Screen* ScreenOf(engine::Ref<Screen> UI_Manager::*member) {
    // Taking a pointer to member lets the null test on the registry come before the field is read,
    // for either popup type.
    UI_Manager* registry = UI_Manager::Inst();
    return registry ? (registry->*member).get() : nullptr;
}

}  // namespace

void WireProgressionScreens() {
    ProgressionScreens::OfflineEarning_Initialize = [](std::string getCoin, std::string hour, float fillRate) {
        if (UI_OfflineEarning* popup = ScreenOf(&UI_Manager::mUI_OfflineEarning))
            popup->Initialize(std::move(getCoin), std::move(hour), fillRate);
    };
    ProgressionScreens::SpecialOffer_Init = [](SpecialOfferType type, std::int64_t ballValue, float duration,
                                               float gateRate, std::int32_t lifeTime) {
        if (UI_SpecialOffer* popup = ScreenOf(&UI_Manager::mUI_SpecialOffer))
            popup->Init(type, ballValue, duration, gateRate, lifeTime);
    };
}

}  // namespace scene
