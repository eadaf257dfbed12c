#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "field/SpawnGauge.h"
#include "progression/SpecialOfferType.h"

namespace engine {
class Transform;
}

// The calls of the progression managers into the screens, which are built on top of them. The scene fills
// these in when it builds itself; an empty hook does nothing (a formatter left empty gives empty texts).
class ProgressionScreens {
public:
    // Get_CoinToString of the screen registry: (number text, unit text).
    static inline std::function<std::pair<std::string, std::string>(std::int64_t _coin)> Get_CoinToString;
    // Initialize of the offline-earnings popup: fills and opens it.
    static inline std::function<void(std::string _getCoin, std::string _hour, float _fillRate)>
        OfflineEarning_Initialize;
    // Set_GetItemIcon_Coin of the indicator pool: that many coin icons fly to the header.
    static inline std::function<void(int _count)> Set_GetItemIcon_Coin;
    // Init of the special-offer popup: fills and opens it.
    static inline std::function<void(SpecialOfferType _type, std::int64_t _ballValue, float _duration,
                                     float _gateRate, std::int32_t _lifeTime)>
        SpecialOffer_Init;
    // Set_Gauge_Bar of the indicator pool: a bar gauge following `_target` at `_offset`, held until it is
    // given back (its fill and Return do nothing once the gauge follows something else).
    static inline std::function<std::shared_ptr<SpawnGauge>(engine::Transform& _target, glm::vec3 _offset)>
        Set_Gauge_Bar;

    static void Reset() {
        Get_CoinToString = nullptr;
        OfflineEarning_Initialize = nullptr;
        Set_GetItemIcon_Coin = nullptr;
        SpecialOffer_Init = nullptr;
        Set_Gauge_Bar = nullptr;
    }
};
