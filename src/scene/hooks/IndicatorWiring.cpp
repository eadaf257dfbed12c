/*
 * Connects the FieldHooks functions to the indicator pool and, for amount formatting, to
 * UI_Manager. Hooks that show something fetch the pool at call time and hold no state between
 * calls. Without a pool, text and icon calls do nothing, while gauge and timer calls return an
 * empty shared_ptr that the caller has to allow for.
 */
#include "scene/hooks/IndicatorWiring.h"

#include <cstdint>
#include <memory>

#include "engine/format/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "field/FieldHooks.h"
#include "ui/indicators/UI_PoolManager.h"
#include "ui/indicators/UI_TextCoinGet.h"
#include "ui/kit/UI_Manager.h"

namespace scene {

void WireIndicatorHooks() {
    FieldHooks::Set_GetCoinText = [](engine::SceneObject& targetObj, std::int64_t coins, int ballIndex) {
        UI_PoolManager* pool = UI_PoolManager::Inst();
        if (!pool) return;
        UI_TextCoinGet* text = pool->Set_TextCoinGet(targetObj.transform());
        // The pool may give no text object, in which case this coin gain goes unshown.
        if (!text) return;
        // The label joins the formatted number and its unit. The power is not needed, and the void
        // cast below keeps the compiler quiet about it.
        const auto [number, unit, power] = UI_Manager::Get_CoinToUnit(coins);
        (void)power;
        text->SetText(engine::FormatGeneral(number) + unit, pool->Get_TextColor(ballIndex));
    };
    // The explicit return type gives both branches the SpawnGauge interface, so the field needs no
    // knowledge of the concrete gauge.
    FieldHooks::Set_Gauge = [](engine::Transform& target, glm::vec3 offset) -> std::shared_ptr<SpawnGauge> {
        UI_PoolManager* pool = UI_PoolManager::Inst();
        return pool ? UI_PoolManager::HoldOf(pool->Set_Gauge(target, offset)) : nullptr;
    };
    FieldHooks::Set_TextTimer = [](engine::Transform& target, glm::vec3 offset) -> std::shared_ptr<CountdownText> {
        UI_PoolManager* pool = UI_PoolManager::Inst();
        return pool ? UI_PoolManager::HoldOf(pool->Set_TextTimer(target, offset)) : nullptr;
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
