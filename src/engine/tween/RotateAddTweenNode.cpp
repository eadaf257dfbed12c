/*
 * Applies a growing local turn to the captured start rotation, scaling the angles rather than
 * blending two rotations, so turns beyond 180 degrees survive.
 */
#include "engine/tween/RotateAddTweenNode.h"

namespace engine::detail {

glm::quat RotateAddTweenNode::FromEuler(glm::vec3 degrees) {
    glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

void RotateAddTweenNode::Rewind() {
    // Before the capture start_ is only the identity and must not reach the setter.
    if (captured && link.Alive()) setter(start_);
}

void RotateAddTweenNode::Capture() { start_ = getter(); }

void RotateAddTweenNode::ApplyShare(float e) {
    if (e == 0.0f) {
        setter(start_);
        return;
    }
    setter(glm::normalize(start_ * FromEuler(by * e)));
}

}  // namespace engine::detail
