#pragma once
#include <cstdint>
#include <functional>

#include "engine/event/Event.h"
#include "engine/scene/Lifetime.h"

// The gate-rate buff as the gates read it: its size in whole percent points and the event fired when it
// starts or ends. The mini-island bonus manager binds its getBuffRate_gate and ev_buff_gateRateChange here
// when it is created, tied to its own life; while nothing live is bound the buff is 0. The gates listen to
// Changed(), which relays the bound event, so a gate hears it whether it came up before or after the bonus
// manager.
class GateRateBuff {
public:
    static void Bind(std::function<int()> buffRate, engine::Event<>* changed, engine::LifeWatch owner);
    static void Unbind();

    // The current buff in percent points, 0 when none runs.
    static int Get_BuffRate();
    // Fires whenever the bound event fires.
    static engine::Event<>& Changed() { return relay_; }

private:
    static bool Bound();
    static inline std::function<int()> buffRate_;
    static inline engine::LifeWatch owner_;
    static inline engine::Event<> relay_;
    static inline std::uint64_t binding_ = 0;  // the event of an earlier binding no longer relays
};
