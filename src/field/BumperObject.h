#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

// Knocks a ball that hits it away from its centre and plays a squash animation on every hit.
class BumperObject : public engine::Component {
public:
    float setSpeedRate = 2.0f;  // strength of the knock
    float animSize = 1.0f;      // squash factor; must not be 0
    float animDuration = 0.1f;  // seconds of the middle steps
    glm::vec3 initialScale{1.0f};
    engine::Sequence seq_bumper;

    void OnFirstFrame() override;
    void OnCollisionEnter(engine::Collider& other) override;

private:
    void PlaySquash();
};
