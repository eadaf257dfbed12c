/*
 * Cuts captured angle changes to the shortest turn for absolute Fast tweens.
 */
#include "engine/tween/EulerTweenNode.h"

#include <cmath>

namespace engine::detail {

float EulerTweenNode::ShortestTurn(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

void EulerTweenNode::Capture() {
    ValueTweenNode<glm::vec3>::Capture();
    if (relative || mode != RotateMode::Fast) return;
    for (int i = 0; i < 3; ++i) change_[i] = ShortestTurn(change_[i]);
    // From 350 to 10 the change of -340 becomes 20, so end_ moves to 370.
    end_ = start_ + change_;
}

}  // namespace engine::detail
