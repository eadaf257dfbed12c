#pragma once
#include <functional>

#include "engine/scene/Scene.h"
#include "scene/MainSceneOptions.h"

namespace scene {

// Adds the developer tools that the options ask for to a built main scene.
void BuildDevTools(engine::Scene& scene, const MainSceneOptions& options);
// The main scene with those tools; a reload builds them again.
std::function<void(engine::Scene&)> MainSceneBuilder(MainSceneOptions options);

}  // namespace scene
