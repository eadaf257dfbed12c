#pragma once
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/SceneObject.h"

namespace scene {

// The objects of one ball generator, before its component is wired.
struct GeneratorParts {
    int index = 0;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* spawnPoint = nullptr;
    engine::SceneObject* handle = nullptr;
    engine::SceneObject* lockCover = nullptr;
    std::vector<engine::MeshRenderer*> displayBalls;
    engine::ParticleBurst* effOpen = nullptr;
    engine::ParticleBurst* effEnhance = nullptr;
};

}  // namespace scene
