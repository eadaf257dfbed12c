#include "field/GateRateBuff.h"

void GateRateBuff::Bind(std::function<int()> buffRate, engine::Event<>* changed, engine::LifeWatch owner) {
    buffRate_ = std::move(buffRate);
    changed_ = changed;
    owner_ = owner;
}

void GateRateBuff::Unbind() {
    buffRate_ = nullptr;
    changed_ = nullptr;
    owner_ = engine::LifeWatch();
}

bool GateRateBuff::Bound() { return owner_.Alive() && (buffRate_ || changed_); }

int GateRateBuff::Get_BuffRate() { return Bound() && buffRate_ ? buffRate_() : 0; }

engine::Event<>* GateRateBuff::Get_ChangeEvent() { return Bound() ? changed_ : nullptr; }
