#pragma once
#include <string>

#include "engine/scene/SceneObject.h"
#include "scene/level/IslandParts.h"
#include "scene/level/Palette.h"

namespace scene {

// Builds one island on its deck: guard, lock cover, gates, spikes, its stage gimmick and field objects.
class IslandBuilder {
public:
    // `root` is the island's object at its lane centre; the lane is built on it.
    static IslandParts Build(engine::SceneObject& root, int islandIndex, int gateCount);

    // A gate across a lane of `width` at lane z (also used for the special-offer gate).
    static GateParts BuildGate(engine::SceneObject& lane, const std::string& name, float z, float width,
                               const engine::MaterialPtr& bodyMaterial, float labelX = 0.0f);
    // A speed-up pad on a lane.
    static void BuildPad(engine::SceneObject& lane, glm::vec3 at);
    // Where gate k of n stands along the lane: gates alternate between the upper and the lower bank.
    static float GateZ(int gateIndex, int gateCount);
    static float LabelX(int gateIndex, int gateCount);

private:
    static void BuildGuard(IslandParts& parts, const LaneLook& look);
    static void BuildLockCover(IslandParts& parts);
    static void BuildSpikes(IslandParts& parts);
    static void BuildGimmick1(IslandParts& parts, const LaneLook& look);
    static void BuildGimmick2(IslandParts& parts, const LaneLook& look);
    static void BuildGimmick3(IslandParts& parts, const LaneLook& look);
    static void BuildGimmick4(IslandParts& parts, const LaneLook& look);
    static void BuildGimmick5(IslandParts& parts, const LaneLook& look);
};

}  // namespace scene
