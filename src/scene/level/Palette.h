#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace scene {

// The look of one lane: its floor, walls, the rock under it and an accent for its gimmick.
struct LaneLook {
    engine::MaterialPtr floor;
    engine::MaterialPtr wall;
    engine::MaterialPtr rock;
    engine::MaterialPtr accent;
    engine::MaterialPtr accent2;
    engine::MaterialPtr trim;
};

// Colours and materials of the level: one bright, distinct look per island.
class Palette {
public:
    // 0: the collector under the generators; 1 to 5: the islands.
    static LaneLook Lane(int index);
    static engine::MaterialPtr GateBody();
    static engine::MaterialPtr GateBodySP();
    static engine::MaterialPtr Guard();
    static engine::MaterialPtr GuardStripe();
    static engine::MaterialPtr LockCover();
    static engine::MaterialPtr LockMetal();
    static engine::MaterialPtr Bumper();
    static engine::MaterialPtr Pad();
    static engine::MaterialPtr Warp();
    static engine::MaterialPtr WarpExit();
    static engine::MaterialPtr Force();
    static engine::MaterialPtr ForceArrow();
    static engine::MaterialPtr Spike();
    static engine::MaterialPtr SpikeHub();
    static engine::MaterialPtr Bin();
    static engine::MaterialPtr Ball(int generatorIndex);
    static engine::MaterialPtr GeneratorBody(int generatorIndex);
    static engine::MaterialPtr GeneratorMetal();
    static engine::MaterialPtr Glass();
    static engine::MaterialPtr ShaftGlass();
    static engine::MaterialPtr Gold();
    static glm::vec4 Sky();
    // The sun's colour by day.
    static glm::vec4 Sunlight();
    static glm::vec4 LabelOutline();
};

}  // namespace scene
