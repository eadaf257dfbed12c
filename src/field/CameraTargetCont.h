#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

// The free-move target the camera rig follows. In Free state it moves against the frame's drag delta
// and is held inside its move limits (x and z of its local position).
class CameraTargetCont : public engine::Component {
public:
    float moveSpeed = 0.05f;  // world units per screen pixel of drag, before the factor 0.2
    glm::vec3 moveLimit_max{10.0f, 0.0f, 10.0f};
    glm::vec3 moveLimit_min{-10.0f, 0.0f, -10.0f};
    glm::vec3 setPosi{0.0f};
    bool isInitialized = false;

    // Sets the local position; setPosi is not changed.
    void SetPosition(glm::vec3 _posi);

    // The first frame stores the local position in setPosi and moves nothing; later frames move in Free state.
    void OnFrame() override;
};
