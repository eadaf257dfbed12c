#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

// A trigger that pushes every ball inside it along forceVec, at each physics step, while the ball is no
// faster than setSpeedRate.
class ForceArea : public engine::Component {
public:
    glm::vec3 forceVec{0.0f};  // push per physics step at speed rate 1
    float setSpeedRate = 2.0f; // strength and speed cap; set by the island's gimmick

    void SetSpeed(float _setForce) { setSpeedRate = _setForce; }
    void OnTriggerStay(engine::Collider& other) override;
};
