#pragma once
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

// Turns a rotation by Euler angles about its own (local) axes, on top of the rotation it had at the start.
// Any angle is allowed: a turn of -180 or 720 degrees goes all the way.
class RotateAddTweenNode : public TweenNode {
public:
    std::function<glm::quat()> getter;
    std::function<void(glm::quat)> setter;
    glm::vec3 by{0.0f};  // degrees

    // Euler degrees to a rotation: z first, then x, then y, about fixed axes.
    static glm::quat FromEuler(glm::vec3 degrees);

    void Rewind() override;

protected:
    void Capture() override;
    void ApplyShare(float e) override;

private:
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::detail
