#pragma once
#include "engine/scene/Scene.h"

namespace scene {

// The sound manager on a root object of its own (kept across reloads) and the field's music.
void BuildSound(engine::Scene& scene);

}  // namespace scene
