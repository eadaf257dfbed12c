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
    // `label` is where its rate label stands beside and above its default place over the beam's middle.
    static GateParts BuildGate(engine::SceneObject& lane, const std::string& name, float z, float width,
                               const engine::MaterialPtr& bodyMaterial, glm::vec2 label = glm::vec2(0.0f));
    // A speed-up pad on a lane.
    static void BuildPad(engine::SceneObject& lane, glm::vec3 at);
    // Where gate k of n stands along the lane: gates alternate between the upper and the lower bank.
    static float GateZ(int gateIndex, int gateCount);
    // Where the rate label of gate k of n stands, sideways and upwards from its default place: the labels of a
    // bank stand side by side across the lane, each a step higher than the next gate's downhill, so that
    // neighbours reaching into each other's width stand clear above each other.
    static glm::vec2 LabelPlace(int gateIndex, int gateCount);

private:
    // Gate k of n: its bank (upper: odd k), its slot in the bank from the top, and the bank's number of slots.
    struct BankSlot {
        bool upper;
        int slot;
        int slots;
    };
    static BankSlot SlotOf(int gateIndex, int gateCount);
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
