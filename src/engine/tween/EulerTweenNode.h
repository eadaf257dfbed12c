#pragma once
#include <glm/vec3.hpp>

#include "engine/tween/RotateMode.h"
#include "engine/tween/ValueTweenNode.h"

namespace engine::detail {

// Tweens Euler angles in degrees; the Fast mode turns each angle the shortest way.
class EulerTweenNode : public ValueTweenNode<glm::vec3> {
public:
    RotateMode mode = RotateMode::Fast;

    // The shortest signed turn for a difference of angles, in [-180, 180].
    static float ShortestTurn(float degrees);

protected:
    void Capture() override;
};

}  // namespace engine::detail
