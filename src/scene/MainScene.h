#pragma once
#include "engine/scene/Scene.h"

namespace scene {

// Builds every object of the play field and the screens.
void BuildMainScene(engine::Scene& scene);

}  // namespace scene
