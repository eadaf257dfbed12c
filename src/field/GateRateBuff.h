#pragma once
#include <functional>

#include "engine/event/Event.h"
#include "engine/scene/Lifetime.h"

// The gate-rate buff as the gates read it: its size in whole percent points and the event fired when it
// starts or ends. The mini-island bonus manager binds its getBuffRate_gate and ev_buff_gateRateChange here
// when it is created, tied to its own life; while nothing live is bound the buff is 0 and there is no event.
class GateRateBuff {
public:
    static void Bind(std::function<int()> buffRate, engine::Event<>* changed, engine::LifeWatch owner);
    static void Unbind();

    // The current buff in percent points, 0 when none runs.
    static int Get_BuffRate();
    // The event fired when the buff starts or ends, or null.
    static engine::Event<>* Get_ChangeEvent();

private:
    static bool Bound();
    static inline std::function<int()> buffRate_;
    static inline engine::Event<>* changed_ = nullptr;
    static inline engine::LifeWatch owner_;
};
