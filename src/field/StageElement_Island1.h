#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

// A moving element of island 1: placed at its starting local position plus an offset.
class StageElement_Island1 : public engine::Component {
public:
    glm::vec3 initialPosi{0.0f};

    void OnCreate() override;
    void SetPosition(glm::vec3 deltaPosi);
};
