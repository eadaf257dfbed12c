/*
 * Connects the ProgressionScreens hooks to the popups in the screen registry and to the indicator
 * pool. The lambdas capture nothing and find their target again at each call, so no pointer
 * outlives a scene. When the target is absent, popup and icon calls do nothing and the gauge hook
 * returns an empty pointer.
 */
#include "scene/ProgressionScreensWiring.h"

#include <utility>

#include "progression/ProgressionScreens.h"
#include "ui/UI_CircleTimer.h"
#include "ui/UI_Manager.h"
#include "ui/UI_OfflineEarning.h"
#include "ui/UI_PoolManager.h"
#include "ui/UI_SpecialOffer.h"

namespace scene {
namespace {

// A screen of the registry, or none while the scene has no registry or no such screen.
template <typename Screen>
Screen* ScreenOf(engine::Ref<Screen> UI_Manager::*member) {
    // The member pointer picks the registry field, so one helper serves popups of different types
    // and tests the registry before reading from it.
    UI_Manager* registry = UI_Manager::Inst();
    return registry ? (registry->*member).get() : nullptr;
}

}  // namespace

void WireProgressionScreens() {
    ProgressionScreens::Get_CoinToString = [](std::int64_t coin) { return UI_Manager::Get_CoinToString(coin); };
    ProgressionScreens::OfflineEarning_Initialize = [](std::string getCoin, std::string hour, float fillRate) {
        if (UI_OfflineEarning* popup = ScreenOf(&UI_Manager::mUI_OfflineEarning))
            popup->Initialize(std::move(getCoin), std::move(hour), fillRate);
    };
    ProgressionScreens::Set_GetItemIcon_Coin = [](int count) {
        if (UI_PoolManager* pool = UI_PoolManager::Inst()) pool->Set_GetItemIcon_Coin(count);
    };
    ProgressionScreens::SpecialOffer_Init = [](SpecialOfferType type, std::int64_t ballValue, float duration,
                                               float gateRate, std::int32_t lifeTime) {
        if (UI_SpecialOffer* popup = ScreenOf(&UI_Manager::mUI_SpecialOffer))
            popup->Init(type, ballValue, duration, gateRate, lifeTime);
    };
    // The declared return type lets both branches yield a shared_ptr<SpawnGauge>; callers must be
    // ready for an empty one.
    ProgressionScreens::Set_Gauge_Bar = [](engine::Transform& target, glm::vec3 offset) -> std::shared_ptr<SpawnGauge> {
        UI_PoolManager* pool = UI_PoolManager::Inst();
        return pool ? UI_PoolManager::HoldOf(pool->Set_Gauge_Bar(target, offset)) : nullptr;
    };
}

}  // namespace scene
