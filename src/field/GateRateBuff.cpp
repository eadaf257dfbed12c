/*
 * Relays the bound buff event and size to the gates while the owner lives.
 */
#include "field/GateRateBuff.h"

void GateRateBuff::Bind(std::function<int()> buffRate, engine::Event<>* changed, engine::LifeWatch owner) {
    buffRate_ = std::move(buffRate);
    owner_ = owner;
    // Each listener keeps its own number; after another Bind or Unbind the numbers differ and the
    // old event is ignored.
    const std::uint64_t binding = ++binding_;
    if (changed)
        changed->AddListener(
            [binding] {
                if (binding == binding_) relay_.Invoke();
            },
            owner);
}

void GateRateBuff::Unbind() {
    buffRate_ = nullptr;
    owner_ = engine::LifeWatch();
    ++binding_;
}

bool GateRateBuff::Bound() { return owner_.Alive() && buffRate_; }

int GateRateBuff::Get_BuffRate() { return Bound() ? buffRate_() : 0; }
