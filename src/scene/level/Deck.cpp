/*
 * Converts lane points to world space and gives the floor's height along the slope.
 */
#include "scene/level/Deck.h"

#include <cmath>

#include "scene/level/LevelLayout.h"

namespace scene {

glm::vec3 Deck::World(glm::vec3 local) const { return lane->transform().TransformPoint(local); }

// At a 10 degree slope, 5 units uphill adds about 0.88.
float Deck::SurfaceY(float worldZ) const {
    const glm::vec3 c = root->transform().position();
    const float slope = std::tan(glm::radians(LevelLayout::kSlopeDegrees));
    return c.y + (worldZ - c.z) * slope;
}

}  // namespace scene
