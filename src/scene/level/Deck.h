#pragma once
#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"

namespace scene {

// One straight lane of the cascade: an upright root at the lane's centre and the tilted lane frame under it
// (y = 0 on the floor's top, +z uphill, -z towards the lip).
struct Deck {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* lane = nullptr;
    float length = 0.0f;
    float width = 0.0f;  // between the walls at the lip

    // World position of a point of the lane frame.
    glm::vec3 World(glm::vec3 local) const;
    // The floor's lower edge, middle.
    glm::vec3 LipWorld() const { return World({0.0f, 0.0f, -length * 0.5f}); }
    // Height of the floor's top at a world z (on the lane's line, also beyond its ends).
    float SurfaceY(float worldZ) const;
};

}  // namespace scene
