#pragma once
#include "engine/tween/TweenHandle.h"

namespace engine {

// Handle to a value tween or a delayed call (see TweenHandle).
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenNode> node) : TweenHandle(std::move(node)) {}
};

}  // namespace engine
