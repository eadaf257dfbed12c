#pragma once
#include <functional>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

// Tweens one value of type T (float or a glm vector) through a getter and a setter.
template <typename T>
class ValueTweenNode : public TweenNode {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T target{};  // end value, or the offset when relative

    void Rewind() override {
        if (captured && link.Alive()) setter(start_);
    }

protected:
    void Capture() override {
        start_ = getter();
        if (relative) {
            change_ = target;
            end_ = start_ + target;
        } else {
            change_ = target - start_;
            end_ = target;
        }
    }

    void ApplyShare(float e) override {
        if (e == 0.0f)
            setter(start_);
        else if (e == 1.0f)
            setter(end_);
        else
            setter(start_ + change_ * e);
    }

    T start_{};
    T change_{};
    T end_{};
};

}  // namespace engine::detail
