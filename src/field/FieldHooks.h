#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "field/CountdownText.h"
#include "field/SpawnGauge.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The calls of the play field into the indicator pool and the screen registry, which are built on top of
// it; the progression managers above the field use the same ones. The scene fills them in; an empty hook does
// nothing.
class FieldHooks {
public:
    // A ball's floating coin text at a gate: take a coin text anchored at `_targetObj` from the indicator pool
    // (Set_TextCoinGet), split the amount with Get_CoinToUnit, colour it with Get_TextColor(_ballIndex) and set
    // the text "{0}{1}": the number in its shortest general form, then the unit (12.3K, 12K, 523).
    static inline std::function<void(engine::SceneObject& _targetObj, std::int64_t _getCoin, int _ballIndex)>
        Set_GetCoinText;
    // Set_Gauge of the indicator pool: a shown circle gauge following `_target` at `_offset`.
    static inline std::function<std::shared_ptr<SpawnGauge>(engine::Transform& _target, glm::vec3 _offset)>
        Set_Gauge;

    // The indicator pool: a countdown text and a bar gauge following `_target` at `_offset`, held until given
    // back (their calls do nothing once the indicator follows something else).
    static inline std::function<std::shared_ptr<CountdownText>(engine::Transform& _target, glm::vec3 _offset)>
        Set_TextTimer;
    static inline std::function<std::shared_ptr<SpawnGauge>(engine::Transform& _target, glm::vec3 _offset)>
        Set_Gauge_Bar;
    // The indicator pool: that many coin or gem icons fly to the header's counter.
    static inline std::function<void(int _count)> Set_GetItemIcon_Coin;
    static inline std::function<void(int _count)> Set_GetItemIcon_Gem;
    // Get_CoinToString of the screen registry: (number text, unit text).
    static inline std::function<std::pair<std::string, std::string>(std::int64_t _coin)> Get_CoinToString;

    static void Reset() {
        Set_GetCoinText = nullptr;
        Set_Gauge = nullptr;
        Set_TextTimer = nullptr;
        Set_Gauge_Bar = nullptr;
        Set_GetItemIcon_Coin = Set_GetItemIcon_Gem = nullptr;
        Get_CoinToString = nullptr;
    }
};
