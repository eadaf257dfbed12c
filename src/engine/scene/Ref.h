#pragma once
#include "engine/scene/Lifetime.h"

namespace engine {

// A weak reference to a component or scene object: reads as empty once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), watch_(target ? target->Watch() : LifeWatch()) {}
    Ref(T& target) : Ref(&target) {}

    T* get() const { return (target_ && watch_.Alive()) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    LifeWatch watch_;
};

}  // namespace engine
