#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "scene/level/GeneratorParts.h"

namespace scene {

// Builds the model of one ball generator: body, glass hopper with display balls, handle, outlet with the
// spawn point under it, lock cover and effects. Only drawn: balls never touch it.
class GeneratorBuilder {
public:
    // `at` is the world position of the spawn point; the generator stands above it.
    static GeneratorParts Build(engine::SceneObject& parent, const std::string& name, int index, glm::vec3 at,
                                const engine::MaterialPtr& body, const engine::MaterialPtr& ball,
                                const std::string& label);
    // Height of the generator's root above its spawn point.
    static constexpr float kSpawnDrop = 1.1f;
};

}  // namespace scene
