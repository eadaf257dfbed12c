#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// The single-instance rule of game-wide managers: the first instance created registers itself as Inst();
// a second one removes its own component before its creation hook. A destroyed instance counts as absent,
// so the first manager of a fresh scene registers again.
template <typename T>
class Manager : public Component {
public:
    static T* Inst() { return inst_.get(); }

protected:
    bool PreCreate() override {
        if (inst_ && inst_.get() != static_cast<T*>(this)) return false;
        inst_ = Ref<T>(static_cast<T*>(this));
        return true;
    }

private:
    static inline Ref<T> inst_{};
};

}  // namespace engine
