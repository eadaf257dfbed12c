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
class Transform;
}  // namespace engine

// The calls of the mini-islands and their bonus into the screens, which are built on top of the play field.
// The scene fills these in; an empty hook does nothing (an empty request hands out nothing).
class BonusHooks {
public:
    // The indicator pool: a countdown text and a bar gauge following `_target` at `_offset`.
    static inline std::function<std::shared_ptr<CountdownText>(engine::Transform& _target, glm::vec3 _offset)>
        Set_TextTimer;
    static inline std::function<std::shared_ptr<SpawnGauge>(engine::Transform& _target, glm::vec3 _offset)>
        Set_Gauge_Bar;
    // The indicator pool: that many coin or gem icons fly to the header's counter.
    static inline std::function<void(int _count)> Set_GetItemIcon_Coin;
    static inline std::function<void(int _count)> Set_GetItemIcon_Gem;
    // Get_CoinToString of the screen registry: (number text, unit text).
    static inline std::function<std::pair<std::string, std::string>(std::int64_t _coin)> Get_CoinToString;
    // The bonus popup opens on its coin, gem or buff panel.
    static inline std::function<void(std::string _getCoin)> UIActivate_GetCoin;
    static inline std::function<void(std::string _getGem)> UIActivate_GetGem;
    static inline std::function<void(int _ballRate, int _buffTime)> UIActivate_BuffGateRate;

    static void Reset() {
        Set_TextTimer = nullptr;
        Set_Gauge_Bar = nullptr;
        Set_GetItemIcon_Coin = Set_GetItemIcon_Gem = nullptr;
        Get_CoinToString = nullptr;
        UIActivate_GetCoin = UIActivate_GetGem = nullptr;
        UIActivate_BuffGateRate = nullptr;
    }
};
