#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "progression/SpecialOfferType.h"

// The calls of the progression managers into their popups, which are built on top of them (the indicator pool
// and the amount texts go through the field's hooks). The scene fills these in; an empty hook does nothing.
class ProgressionScreens {
public:
    // Initialize of the offline-earnings popup: fills and opens it.
    static inline std::function<void(std::string _getCoin, std::string _hour, float _fillRate)>
        OfflineEarning_Initialize;
    // Init of the special-offer popup: fills and opens it.
    static inline std::function<void(SpecialOfferType _type, std::int64_t _ballValue, float _duration,
                                     float _gateRate, std::int32_t _lifeTime)>
        SpecialOffer_Init;

    static void Reset() {
        OfflineEarning_Initialize = nullptr;
        SpecialOffer_Init = nullptr;
    }
};
