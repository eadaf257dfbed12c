/*
 * Connects the field's hooks to the indicator pool and the amount format. The lambdas look the
 * pool up on each call, so wiring can come before the pool exists, and a missing pool gives a null
 * hold or no icons. Text timers are handed out behind guarded calls, so a late call from a former
 * holder does nothing.
 */
#include "scene/IndicatorWiring.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "field/FieldHooks.h"
#include "ui/UI_Manager.h"
#include "ui/UI_PoolManager.h"
#include "ui/UI_TextTimer.h"

namespace scene {
namespace {

// A call on a handed-out indicator that acts only while the indicator still follows the object it followed
// when handed out: one that gave itself back at the screen edge may serve another holder since.
template <typename Indicator, typename Owner, typename... Args>
std::function<void(Args...)> WhileHeld(Indicator* indicator, void (Owner::*call)(Args...)) {
    engine::Ref<Indicator> held(indicator);
    engine::Ref<engine::SceneObject> followed = indicator->target;
    return [held, followed, call](Args... args) {
        // followed is tested as well because a vanished object and a cleared target would both
        // read as null and compare equal. If a text handed out for object A now follows B, the
        // targets differ and A's holder no longer affects it.
        if (held && followed && held->target.get() == followed.get()) (held.get()->*call)(std::move(args)...);
    };
}

std::shared_ptr<CountdownText> HoldText(UI_TextTimer* text) {
    if (!text) return nullptr;
    auto hold = std::make_shared<CountdownText>();
    hold->SetTimeText = WhileHeld(text, &UI_TextTimer::SetTimeText);
    // The member pointer comes from UI_Gauge, not UI_TextTimer, which is why WhileHeld deduces
    // Indicator and Owner separately.
    hold->Return = WhileHeld(text, &UI_Gauge::Return);
    return hold;
}

}  // namespace

void WireIndicatorHooks() {
    FieldHooks::Set_TextTimer = [](engine::Transform& target, glm::vec3 offset) -> std::shared_ptr<CountdownText> {
        UI_PoolManager* pool = UI_PoolManager::Inst();
        return pool ? HoldText(pool->Set_TextTimer(target, offset)) : nullptr;
    };
    FieldHooks::Set_Gauge_Bar = [](engine::Transform& target, glm::vec3 offset) -> std::shared_ptr<SpawnGauge> {
        UI_PoolManager* pool = UI_PoolManager::Inst();
        return pool ? UI_PoolManager::HoldOf(pool->Set_Gauge_Bar(target, offset)) : nullptr;
    };
    FieldHooks::Set_GetItemIcon_Coin = [](int count) {
        if (UI_PoolManager* pool = UI_PoolManager::Inst()) pool->Set_GetItemIcon_Coin(count);
    };
    FieldHooks::Set_GetItemIcon_Gem = [](int count) {
        if (UI_PoolManager* pool = UI_PoolManager::Inst()) pool->Set_GetItemIcon_Gem(count);
    };
    FieldHooks::Get_CoinToString = [](std::int64_t coin) { return UI_Manager::Get_CoinToString(coin); };
}

}  // namespace scene
