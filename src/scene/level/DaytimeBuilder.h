#pragma once
#include <vector>

#include "engine/scene/Scene.h"
#include "scene/level/IslandParts.h"

namespace scene {

// Two lamps beside every island's lane, then the day cycle with the level's phase table driving the main
// camera's sky and the sun (LEVEL.md gives the reasons for the table and the lamps).
void BuildDaytime(engine::Scene& scene, engine::SceneObject& managers, const std::vector<IslandParts>& islands);

}  // namespace scene
