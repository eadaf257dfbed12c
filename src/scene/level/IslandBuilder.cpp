#include "scene/level/IslandBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "field/BumperObject.h"
#include "field/SpeeupUPObject.h"
#include "field/StageCont_Island1.h"
#include "field/StageCont_Island2.h"
#include "field/StageCont_Island3.h"
#include "field/StageCont_Island4.h"
#include "field/StageCont_Island5.h"
#include "field/StageElement_Island1.h"
#include "field/TweenAnimation.h"
#include "field/WarpArea.h"
#include "masterdata/DataBase.h"
#include "scene/level/FieldGeometry.h"
#include "scene/level/Kit.h"
#include "scene/level/LevelLayout.h"
#include "scene/level/Tuning.h"

namespace scene {
namespace {

using L = LevelLayout;
using T = Tuning;
using engine::Primitives;
using engine::SceneObject;

const std::string kPass(DataBase::TAG_ballPass);
const std::string kDelete(DataBase::TAG_ballDelete);
constexpr float kHalfW = L::kLaneWidth * 0.5f;

// A dome that knocks balls away.
void Bumper(SceneObject& lane, glm::vec3 at, float radius = 0.55f) {
    SceneObject& o = Kit::Node(lane, "Bumper", at);
    o.AddComponent<engine::SphereCollider>().radius = radius;
    Kit::Visual(o, "BumperMesh", glm::vec3(0.0f), Primitives::Shared(Primitives::Shape::Sphere), Palette::Bumper(),
                glm::vec3(radius * 2.0f));
    Kit::Visual(o, "BumperRing", {0.0f, 0.05f, 0.0f}, Primitives::Shared(Primitives::Shape::Torus), Palette::GateBody(),
                glm::vec3(radius * 2.3f));
    auto& b = o.AddComponent<BumperObject>();
    b.setSpeedRate = T::kBumperKnock;
    b.animSize = T::kBumperAnimSize;
    b.animDuration = T::kBumperAnimDuration;
}

// The pair of bumpers below the landing, staggered (the right one higher when `rightFirst`). They stand a
// largest ball's width below the shaft's end wall, so a ball that rolls out under it is free before it meets
// one, and far enough from the side walls that such a ball also passes between bumper and wall.
void Bumpers(SceneObject& lane, bool rightFirst) {
    const float first = 6.8f, second = 6.0f;
    Bumper(lane, {-1.6f, 0.1f, rightFirst ? second : first});
    Bumper(lane, {1.6f, 0.1f, rightFirst ? first : second});
}

// A flat chevron lying on the lane at `tip`, pointing along the lane-frame direction `dir` (x, z).
void Chevron(SceneObject& parent, const std::string& name, glm::vec3 tip, glm::vec2 dir,
             const engine::MaterialPtr& mat) {
    const glm::vec2 d = glm::normalize(dir);
    const glm::vec2 side{d.y, -d.x};
    for (int s = -1; s <= 1; s += 2) {
        // Each arm runs back from the tip at 45 degrees to the direction; the bar's long side is its local x.
        const glm::vec2 arm = glm::normalize(-d + side * static_cast<float>(s));
        const glm::vec2 c = glm::vec2(tip.x, tip.z) + arm * (L::kArrowArm * 0.5f);
        const float yaw = glm::degrees(std::atan2(-arm.y, arm.x));
        Kit::VisualBox(parent, name, {c.x, tip.y, c.y}, {L::kArrowArm, 0.04f, L::kArrowBar}, mat, {0.0f, yaw, 0.0f});
    }
}

// A glowing plate that speeds up what crosses it.
void Pad(SceneObject& lane, glm::vec3 at) {
    const glm::vec3 size{2.4f, 0.5f, 1.2f};
    SceneObject& o = Kit::Node(lane, "SpeedPad", at);
    Kit::SizedTrigger(o, size, {0.0f, size.y * 0.5f, 0.0f}, "Untagged");
    o.AddComponent<SpeeupUPObject>().setSpeedRate = T::kPadSpeedRate;
    Kit::VisualBox(o, "PadPlate", {0.0f, 0.02f, 0.0f}, {size.x, 0.05f, size.z}, Palette::Pad());
    // Two chevrons pointing downhill, the way it throws balls.
    for (int i = 0; i < 2; ++i)
        Chevron(o, "PadArrow", {0.0f, 0.06f, 0.35f - L::kArrowSpacing * static_cast<float>(i)}, {0.0f, -1.0f},
                Palette::GateBody());
}

// A trigger that pushes balls inside it; drawn as a see-through slab.
ForceArea& Force(SceneObject& lane, const std::string& name, glm::vec3 at, glm::vec3 size, glm::vec3 push) {
    SceneObject& o = Kit::Node(lane, name, at);
    Kit::SizedTrigger(o, size, {0.0f, size.y * 0.5f, 0.0f}, "Untagged");
    auto& f = o.AddComponent<ForceArea>();
    f.forceVec = push;
    Kit::VisualBox(o, "ForceGlow", {0.0f, 0.03f, 0.0f}, {size.x, 0.04f, size.z}, Palette::Force());
    // Chevrons along the push (in the lane's frame), as many as fit the slab, so the throw reads at a glance.
    const glm::vec3 local = glm::inverse(lane.transform().rotation()) * push;
    const glm::vec2 dir = glm::normalize(glm::vec2(local.x, local.z));
    const float reach = std::abs(dir.x) * size.x + std::abs(dir.y) * size.z;
    const int count = std::max(1, std::min(3, static_cast<int>(std::floor(reach / L::kArrowSpacing))));
    for (int i = 0; i < count; ++i) {
        const float along = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * L::kArrowSpacing;
        const glm::vec2 tip = dir * (along + L::kArrowArm * 0.35f);
        Chevron(o, "ForceArrow", {tip.x, 0.07f, tip.y}, dir, Palette::ForceArrow());
    }
    o.AddComponent<engine::ParticleBurst>(engine::ParticleEmitter::Settings{});
    auto& stream = *o.GetComponent<engine::ParticleBurst>();
    auto& s = stream.settings();
    s.loop = true;
    s.burstCount = 0;
    s.rate = 10.0f;
    s.duration = 1.0f;
    s.shapeRadius = std::min(size.x, size.z) * 0.4f;
    s.direction = glm::normalize(push + glm::vec3(0.0f, 0.001f, 0.0f));
    s.spreadAngle = 15.0f;
    s.speedMin = 2.0f;
    s.speedMax = 3.0f;
    s.gravity = glm::vec3(0.0f);
    s.startColor = glm::vec4(0.7f, 0.95f, 1.0f, 0.8f);
    stream.SetPlayOnEnable(true);
    return f;
}

// A bar lying on the lane; its long side along local x.
SceneObject& Bar(SceneObject& parent, const std::string& name, glm::vec3 at, float length, float height,
                 const engine::MaterialPtr& mat, float yaw = 0.0f, float thickness = 0.32f) {
    return Kit::SolidBox(parent, name, {at.x, at.y + height * 0.5f, at.z}, {length, height, thickness}, mat,
                         {0.0f, yaw, 0.0f});
}

// Across the lane from the spikes of an island.
float SpikeX(int islandIndex) { return islandIndex % 2 == 1 ? -L::kSpikeOffset : L::kSpikeOffset; }

}  // namespace

void IslandBuilder::BuildPad(SceneObject& lane, glm::vec3 at) { Pad(lane, at); }

IslandBuilder::BankSlot IslandBuilder::SlotOf(int gateIndex, int gateCount) {
    const bool upper = gateIndex % 2 == 1;
    return {upper, upper ? (gateIndex - 1) / 2 : gateIndex / 2 - 1, upper ? (gateCount + 1) / 2 : gateCount / 2};
}

glm::vec2 IslandBuilder::LabelPlace(int gateIndex, int gateCount) {
    const BankSlot b = SlotOf(gateIndex, gateCount);
    return {(static_cast<float>(b.slot) - static_cast<float>(b.slots - 1) * 0.5f) * L::kGateLabelSpacing,
            static_cast<float>(b.slots - 1 - b.slot) * L::kGateLabelStep};
}

float IslandBuilder::GateZ(int gateIndex, int gateCount) {
    const BankSlot b = SlotOf(gateIndex, gateCount);
    const float top = b.upper ? L::kGateBankATop : L::kGateBankBTop;
    const float bottom = b.upper ? L::kGateBankABottom : L::kGateBankBBottom;
    const float spacing = b.slots > 1 ? std::min(1.2f, (top - bottom) / static_cast<float>(b.slots - 1)) : 0.0f;
    return top - spacing * static_cast<float>(b.slot);
}

GateParts IslandBuilder::BuildGate(SceneObject& lane, const std::string& name, float z, float width,
                                   const engine::MaterialPtr& bodyMaterial, glm::vec2 label) {
    GateParts g;
    g.gate = &Kit::Node(lane, name, {0.0f, 0.0f, z});
    g.trigger = &Kit::SizedTrigger(*g.gate, {width, L::kGateHeight, L::kGateThickness},
                                   {0.0f, L::kGateHeight * 0.5f, 0.0f}, kPass);
    // The arch stands on the wall tops: two posts and a beam over the lane.
    g.body = &Kit::Node(*g.gate, "Body", glm::vec3(0.0f));
    const float postX = width * 0.5f + L::kWallThickness * 0.5f;
    const float beamY = L::kGateHeight + 0.35f;
    for (int side = -1; side <= 1; side += 2)
        Kit::VisualBox(*g.body, "Post", {side * postX, (L::kWallHeight + beamY) * 0.5f, 0.0f},
                       {0.3f, beamY - L::kWallHeight, 0.3f}, bodyMaterial);
    Kit::VisualBox(*g.body, "Beam", {0.0f, beamY, 0.0f}, {width + 1.0f, 0.32f, 0.34f}, bodyMaterial);
    Kit::VisualBox(*g.body, "Curtain", {0.0f, L::kGateHeight * 0.5f, 0.0f}, {width, L::kGateHeight, 0.02f},
                   Kit::Mat("GateCurtain", Kit::Rgb(255, 255, 200, 0.18f), 0.1f, 0.0f));
    // The label rides on the body, so a gate that is off shows nothing.
    SceneObject& labelObj = Kit::Node(*g.body, "RateLabel", {label.x, beamY + L::kGateLabelLift + label.y, 0.0f});
    g.label = &labelObj.AddComponent<engine::WorldText>("100%", L::kGateLabelSize);
    // A full dark outline keeps the white figure readable over the pale floors (ice, candy).
    g.label->SetOutline(Palette::LabelOutline(), L::kGateLabelOutline);
    g.effOpenNow = &Kit::Burst(*g.gate, "EffOpenNow", {0.0f, beamY, 0.0f}, Kit::Rgb(255, 240, 120), 40, 4.0f);
    g.effActive = &Kit::Burst(*g.gate, "EffActive", {0.0f, 1.0f, 0.0f}, Kit::Rgb(120, 255, 160), 30, 3.0f);
    g.effRateEnhance = &Kit::Burst(*g.gate, "EffRateEnhance", {0.0f, beamY + 0.6f, 0.0f}, Kit::Rgb(255, 120, 80), 30,
                                   3.0f);
    g.effBallPass = &Kit::Burst(*g.gate, "EffBallPass", {0.0f, 0.6f, 0.0f}, Kit::Rgb(255, 230, 90), 6, 2.0f);
    return g;
}

IslandParts IslandBuilder::Build(SceneObject& root, int islandIndex, int gateCount) {
    IslandParts parts;
    parts.islandIndex = islandIndex;
    const LaneLook look = Palette::Lane(islandIndex);
    parts.deck = FieldGeometry::BuildLane(root, L::kLaneLength, L::kLaneWidth, look);
    SceneObject& lane = *parts.deck.lane;

    for (int k = 1; k <= gateCount; ++k) {
        GateParts g = BuildGate(lane, "Gate" + std::to_string(k), GateZ(k, gateCount), L::kLaneWidth,
                                Palette::GateBody(), LabelPlace(k, gateCount));
        g.gateIndex = k;
        parts.gates.push_back(g);
    }
    BuildSpikes(parts);
    switch (islandIndex) {
        case 1: BuildGimmick1(parts, look); break;
        case 2: BuildGimmick2(parts, look); break;
        case 3: BuildGimmick3(parts, look); break;
        case 4: BuildGimmick4(parts, look); break;
        default: BuildGimmick5(parts, look); break;
    }
    BuildGuard(parts, look);
    BuildLockCover(parts);
    parts.effOpen = &Kit::Burst(root, "EffIslandOpen", {0.0f, 3.0f, 0.0f}, Kit::Rgb(255, 230, 120), 120, 8.0f);
    return parts;
}

void IslandBuilder::BuildGuard(IslandParts& parts, const LaneLook&) {
    SceneObject& lane = *parts.deck.lane;
    SceneObject& guard = Kit::Node(lane, "Guard", glm::vec3(0.0f));
    parts.guard = &guard;
    const float len = L::kGuardFrom - L::kGuardTo;
    // The landing of a closed island is a removal zone; a barrier below it closes the lane.
    Kit::TriggerBox(guard, "GuardZone", {0.0f, 1.1f, L::kGuardTo + len * 0.5f}, {L::kLaneWidth, 2.6f, len}, kDelete);
    Kit::SolidBox(guard, "GuardBarrier", {0.0f, 0.6f, L::kGuardTo - 0.25f}, {L::kLaneWidth, 1.5f, 0.3f},
                  Palette::Guard());
    for (int i = 0; i < 5; ++i)
        Kit::VisualBox(guard, "GuardStripe", {-2.8f + 1.4f * static_cast<float>(i), 0.8f, L::kGuardTo - 0.42f},
                       {0.7f, 1.3f, 0.05f}, Palette::GuardStripe(), {0.0f, 0.0f, 35.0f});
    // A red glow over the pit so the diversion reads at a glance.
    Kit::VisualBox(guard, "GuardPit", {0.0f, 0.02f, L::kGuardTo + len * 0.5f}, {L::kLaneWidth - 0.2f, 0.04f, len - 0.2f},
                   Kit::Glow("GuardPit", Kit::Rgb(255, 60, 60, 0.7f), 0.6f));
}

void IslandBuilder::BuildLockCover(IslandParts& parts) {
    SceneObject& lane = *parts.deck.lane;
    SceneObject& cover = Kit::Node(lane, "LockCover", glm::vec3(0.0f));
    parts.lockCover = &cover;
    const float from = L::kGuardTo - 0.6f;
    const float to = -L::kLaneLength * 0.5f;
    Kit::VisualBox(cover, "CoverShell", {0.0f, 1.5f, (from + to) * 0.5f},
                   {L::kLaneWidth + 1.2f, 3.0f, from - to}, Palette::LockCover());
    // A big padlock over the middle of the lane.
    SceneObject& lock = Kit::Node(cover, "Padlock", {0.0f, 4.4f, (from + to) * 0.5f});
    Kit::VisualBox(lock, "LockBody", glm::vec3(0.0f), {1.8f, 1.5f, 0.6f}, Palette::LockMetal());
    Kit::Visual(lock, "LockShackle", {0.0f, 0.9f, 0.0f}, Primitives::Shared(Primitives::Shape::Torus),
                Palette::GeneratorMetal(), {2.2f, 2.2f, 2.2f}, {90.0f, 0.0f, 0.0f});
    Kit::VisualBox(lock, "Keyhole", {0.0f, -0.1f, -0.31f}, {0.25f, 0.5f, 0.02f}, Palette::Guard());
}

void IslandBuilder::BuildSpikes(IslandParts& parts) {
    SceneObject& lane = *parts.deck.lane;
    SpikeParts s;
    // Off the middle, on alternate sides from island to island: the balls on that side meet the blades, the
    // others roll by, and none comes head-on at the hub.
    s.holder = &Kit::Node(lane, "Spikes", {SpikeX(parts.islandIndex), 0.0f, L::kSpikeZ});
    s.spike = &Kit::Node(*s.holder, "SpikeBody", glm::vec3(0.0f));
    Kit::SolidCylinder(*s.spike, "SpikeHub", {0.0f, 0.45f, 0.0f}, 0.3f, 0.9f, Palette::SpikeHub());
    for (int a = 0; a < 3; ++a) {
        const float deg = 120.0f * static_cast<float>(a);
        const float rad = glm::radians(deg);
        const glm::vec3 dir{std::cos(rad), 0.0f, -std::sin(rad)};
        // Each arm is a box from the hub outwards with a cone at its tip.
        Kit::SolidBox(*s.spike, "SpikeArm", dir * 0.65f + glm::vec3(0.0f, 0.4f, 0.0f), {0.95f, 0.28f, 0.28f},
                      Palette::Spike(), {0.0f, deg, 0.0f});
        Kit::Visual(*s.spike, "SpikeTip", dir * 1.22f + glm::vec3(0.0f, 0.4f, 0.0f),
                    Primitives::Shared(Primitives::Shape::Cone), Palette::Spike(), {0.32f, 0.5f, 0.32f},
                    {0.0f, deg, -90.0f});
    }
    s.effLevelUp = &Kit::Burst(*s.holder, "EffSpikeLevelUp", {0.0f, 0.8f, 0.0f}, Kit::Rgb(220, 230, 255), 30, 3.5f);
    parts.spikes.push_back(s);
}

// Island 1: two rows of platforms moving up and down against each other, then a swinging rotor.
void IslandBuilder::BuildGimmick1(IslandParts& parts, const LaneLook& look) {
    SceneObject& lane = *parts.deck.lane;
    SceneObject& g = Kit::Node(lane, "Gimmick", glm::vec3(0.0f));
    auto& stage = g.AddComponent<StageCont_Island1>();
    stage.initialSpeed = T::kIsland1InitialSpeed;
    stage.maxSpeed = T::kIsland1MaxSpeed;
    stage.levelUpRate = T::kIsland1LevelUpRate;
    stage.moveDeltaY = T::kIsland1MoveDeltaY;
    parts.stage = &stage;

    // Platform tops are flush with the floor (group 1) or 2 x moveDeltaY above it (group 2) at rest; their
    // bodies reach deep enough that no gap opens under a raised one. They stand corner-first, so a ball that
    // meets a raised one rolls off its slanted faces into a corridor instead of waiting in front of it.
    const float travel = 2.0f * T::kIsland1MoveDeltaY;
    const float h = travel + 0.8f;
    struct Spot {
        float x, z;
        bool first;
    };
    const Spot spots[] = {{-1.6f, 3.0f, true}, {1.6f, 3.0f, false}, {0.0f, 1.0f, true}};
    for (const Spot& sp : spots) {
        const float topRest = sp.first ? -0.02f : travel - 0.02f;
        SceneObject& p = Kit::SolidBox(lane, "Platform", {sp.x, topRest - h * 0.5f, sp.z}, {0.8f, h, 0.8f},
                                       sp.first ? look.accent : look.accent2, {0.0f, 45.0f, 0.0f});
        auto& e = p.AddComponent<StageElement_Island1>();
        (sp.first ? stage.target_group1 : stage.target_group2).push_back(engine::Ref<StageElement_Island1>(&e));
    }
    // The rotor swings a bar between across the lane (at rest) and across again the other way.
    SceneObject& rotor = Kit::Node(lane, "Rotor", {0.0f, 0.0f, -2.6f});
    Bar(rotor, "RotorBar", glm::vec3(0.0f), 2.8f, 0.7f, look.accent);
    Kit::SolidCylinder(rotor, "RotorHub", {0.0f, 0.5f, 0.0f}, 0.35f, 1.0f, look.trim);
    stage.trans_rotateObject = engine::Ref<SceneObject>(&rotor);

    Pad(lane, {0.0f, 0.0f, 7.6f});
}

// Island 2: a cross turning on the lane, a warp that skips it, and two bumpers.
void IslandBuilder::BuildGimmick2(IslandParts& parts, const LaneLook& look) {
    SceneObject& lane = *parts.deck.lane;
    SceneObject& g = Kit::Node(lane, "Gimmick", glm::vec3(0.0f));
    auto& stage = g.AddComponent<StageCont_Island2>();
    stage.initialSpeed = T::kIsland2InitialSpeed;
    stage.maxSpeed = T::kIsland2MaxSpeed;
    stage.levelUpRate = T::kIsland2LevelUpRate;
    parts.stage = &stage;

    // The part turns about its own z, which this tilt points along the lane's up.
    SceneObject& cross = Kit::Node(lane, "TurningCross", {0.0f, 0.0f, -1.0f}, {-90.0f, 0.0f, 0.0f});
    Kit::SolidBox(cross, "CrossArmA", {0.0f, 0.0f, 0.35f}, {4.6f, 0.32f, 0.7f}, look.accent);
    Kit::SolidBox(cross, "CrossArmB", {0.0f, 0.0f, 0.35f}, {0.32f, 4.6f, 0.7f}, look.accent2);
    Kit::VisualBox(cross, "CrossHub", {0.0f, 0.0f, 0.45f}, {0.7f, 0.7f, 0.9f}, look.trim);
    stage.target_rotate = engine::Ref<SceneObject>(&cross);

    // Warp: a plate at the right before the cross sends balls past it on the left.
    // Balls come out of the exit with their middle over the floor by more than the largest ball's radius.
    SceneObject& exit = Kit::Node(lane, "WarpExit", {-2.3f, 0.65f, -4.4f});
    Kit::Visual(exit, "WarpExitRing", {0.0f, -0.6f, 0.0f}, Primitives::Shared(Primitives::Shape::Torus),
                Palette::WarpExit(), glm::vec3(1.2f));
    SceneObject& warp = Kit::Node(lane, "Warp", {2.3f, 0.0f, 2.7f});
    Kit::SizedTrigger(warp, {1.2f, 0.6f, 1.0f}, {0.0f, 0.3f, 0.0f}, "Untagged");
    warp.AddComponent<WarpArea>().targetPosi = engine::Ref<SceneObject>(&exit);
    Kit::Visual(warp, "WarpRing", {0.0f, 0.05f, 0.0f}, Primitives::Shared(Primitives::Shape::Torus), Palette::Warp(),
                glm::vec3(1.3f));
    Kit::VisualBox(warp, "WarpPlate", {0.0f, 0.02f, 0.0f}, {1.1f, 0.03f, 0.9f}, Palette::Warp());

    Bumpers(lane, false);
    Pad(lane, {-SpikeX(2), 0.0f, -6.6f});
}

// Island 3: a turning stage that rises, a wall that closes the lane but for a middle gap, and a slider.
void IslandBuilder::BuildGimmick3(IslandParts& parts, const LaneLook& look) {
    SceneObject& lane = *parts.deck.lane;
    SceneObject& g = Kit::Node(lane, "Gimmick", glm::vec3(0.0f));
    auto& stage = g.AddComponent<StageCont_Island3>();
    stage.levelUpRate = T::kIsland3LevelUpRate;
    stage.waitTime_initial = T::kIsland3WaitInitial;
    stage.waitTime_lvMax = T::kIsland3WaitLvMax;
    stage.moveDeltaY_mainStage = T::kIsland3StageRise;
    stage.moveDeltaY_wall = T::kIsland3WallRise;
    stage.moveDeltaX_slider = T::kIsland3SliderTravel;
    parts.stage = &stage;

    // The stage: a disc flush with the floor at rest whose body reaches below the floor when raised.
    const float stageH = T::kIsland3StageRise + 1.2f;
    SceneObject& disc = Kit::SolidCylinder(lane, "Stage", {0.0f, 0.02f - stageH * 0.5f, 0.6f}, 1.6f, stageH,
                                           look.accent2);
    for (int i = 0; i < 2; ++i)
        Kit::SolidBox(disc, "StageRib", {0.0f, stageH * 0.5f + 0.12f, 0.0f}, {2.8f, 0.24f, 0.24f}, look.accent,
                      {0.0f, 90.0f * static_cast<float>(i), 0.0f});
    stage.obj_stage = engine::Ref<SceneObject>(&disc);

    // The wall: a chevron sunk into the floor at rest. Risen, it parts the stream and sends it along its
    // slanted halves to the two gaps by the side walls, so it diverts balls rather than holding them.
    const float wallH = T::kIsland3WallRise + 0.3f;
    SceneObject& wall = Kit::Node(lane, "StageWall", {0.0f, -0.02f - wallH * 0.5f, -2.1f});
    for (int side = -1; side <= 1; side += 2)
        Kit::SolidBox(wall, "WallHalf", {side * 0.62f, 0.0f, 0.0f}, {2.3f, wallH, 0.4f}, look.wall,
                      {0.0f, side * 55.0f, 0.0f});
    // The slider stays clear of the side walls at both ends of its travel.
    SceneObject& slider = Kit::SolidBox(lane, "Slider", {-T::kIsland3SliderTravel * 0.5f, 0.4f, -4.0f},
                                        {1.6f, 0.8f, 0.8f}, look.accent);
    stage.obj_slider = engine::Ref<SceneObject>(&slider);

    // A bumper in front of the stage parts the balls that come straight at it while it is raised.
    Bumper(lane, {0.0f, 0.1f, 3.0f}, 0.45f);
    Pad(lane, {-SpikeX(3), 0.0f, -6.6f});
}

// Island 4: a downhill booster strip, two turning rollers and a shuttle.
void IslandBuilder::BuildGimmick4(IslandParts& parts, const LaneLook& look) {
    SceneObject& lane = *parts.deck.lane;
    SceneObject& g = Kit::Node(lane, "Gimmick", glm::vec3(0.0f));
    auto& stage = g.AddComponent<StageCont_Island4>();
    stage.initialSpeed = T::kIsland4InitialSpeed;
    stage.maxSpeed = T::kIsland4MaxSpeed;
    stage.levelUpRate = T::kIsland4LevelUpRate;
    parts.stage = &stage;

    // Push along the lane, downhill: the lane's -z in world terms.
    const glm::vec3 downhill = glm::normalize(parts.deck.World({0.0f, 0.0f, -1.0f}) - parts.deck.World(glm::vec3(0.0f)));
    ForceArea& boost = Force(lane, "Booster", {0.0f, 0.0f, 1.4f}, {2.6f, 1.2f, 4.0f}, downhill * T::kIsland4Push);
    stage.mForceArea = engine::Ref<ForceArea>(&boost);
    parts.forceAreas.push_back(&boost);

    // The rollers' inner ends sweep downhill with the booster's stream and their outer ends uphill, so a ball
    // by a wall is sent round to the middle rather than pressed into the wall by the next ball; the passages
    // beside and between their sweeps are wider than the largest ball.
    for (int side = -1; side <= 1; side += 2) {
        SceneObject& roller = Kit::Node(lane, "Roller", {side * 1.45f, 0.0f, -2.6f});
        Bar(roller, "RollerBar", glm::vec3(0.0f), 1.6f, 0.6f, look.accent);
        Kit::SolidCylinder(roller, "RollerHub", {0.0f, 0.45f, 0.0f}, 0.3f, 0.9f, look.trim);
        auto& spin = g.AddComponent<TweenAnimation>();
        spin.target = engine::Ref<SceneObject>(&roller);
        spin.type = TweenAnimation::Type::LocalRotate;
        spin.endValue = {0.0f, -side * 360.0f, 0.0f};
        spin.isRelative = true;
        spin.duration = T::kIsland4RollerTurn;
        spin.ease = engine::Ease::Linear;
        spin.loops = -1;
        spin.loopType = engine::LoopType::Restart;
        stage.activeAnims.push_back(engine::Ref<TweenAnimation>(&spin));
    }
    // The shuttle stops short of the walls by more than the largest ball.
    SceneObject& shuttle = Kit::SolidBox(lane, "Shuttle", {-1.5f, 0.4f, -4.3f}, {1.2f, 0.8f, 0.8f}, look.accent2);
    auto& sweep = g.AddComponent<TweenAnimation>();
    sweep.target = engine::Ref<SceneObject>(&shuttle);
    sweep.type = TweenAnimation::Type::LocalMove;
    sweep.endValue = {3.0f, 0.0f, 0.0f};
    sweep.isRelative = true;
    sweep.duration = T::kIsland4ShuttleSweep;
    sweep.ease = engine::Ease::InOutSine;
    sweep.loops = -1;
    sweep.loopType = engine::LoopType::Yoyo;
    stage.activeAnims.push_back(engine::Ref<TweenAnimation>(&sweep));

    Pad(lane, {0.0f, 0.0f, 7.6f});
}

// Island 5: force areas that throw balls from side to side, a turning wheel and a pendulum.
void IslandBuilder::BuildGimmick5(IslandParts& parts, const LaneLook& look) {
    SceneObject& lane = *parts.deck.lane;
    SceneObject& g = Kit::Node(lane, "Gimmick", glm::vec3(0.0f));
    auto& stage = g.AddComponent<StageCont_Island5>();
    stage.initialSpeed = T::kIsland5InitialSpeed;
    stage.maxSpeed = T::kIsland5MaxSpeed;
    stage.levelUpRate = T::kIsland5LevelUpRate;
    parts.stage = &stage;

    const glm::vec3 o = parts.deck.World(glm::vec3(0.0f));
    const glm::vec3 right = glm::normalize(parts.deck.World({1.0f, 0.0f, 0.0f}) - o);
    const glm::vec3 down = glm::normalize(parts.deck.World({0.0f, 0.0f, -1.0f}) - o);
    const float p = T::kIsland5Push;
    ForceArea& a = Force(lane, "ForceRight", {-1.75f, 0.0f, 3.0f}, {3.4f, 1.2f, 2.2f}, (right * 0.5f + down * 0.85f) * p);
    ForceArea& b = Force(lane, "ForceLeft", {1.75f, 0.0f, -1.6f}, {3.4f, 1.2f, 2.2f}, (-right * 0.5f + down * 0.85f) * p);
    ForceArea& c = Force(lane, "ForceDown", {0.0f, 0.0f, -5.0f}, {3.0f, 1.2f, 1.2f}, down * p);
    for (ForceArea* f : {&a, &b, &c}) {
        stage.mForceAreas.push_back(engine::Ref<ForceArea>(f));
        parts.forceAreas.push_back(f);
    }

    SceneObject& wheel = Kit::Node(lane, "Wheel", {0.0f, 0.0f, 0.7f});
    Bar(wheel, "WheelBarA", glm::vec3(0.0f), 4.2f, 0.6f, look.accent);
    Bar(wheel, "WheelBarB", glm::vec3(0.0f), 4.2f, 0.6f, look.accent2, 90.0f);
    Kit::SolidCylinder(wheel, "WheelHub", {0.0f, 0.45f, 0.0f}, 0.4f, 0.9f, look.trim);
    auto& turn = g.AddComponent<TweenAnimation>();
    turn.target = engine::Ref<SceneObject>(&wheel);
    turn.type = TweenAnimation::Type::LocalRotate;
    turn.endValue = {0.0f, -360.0f, 0.0f};
    turn.isRelative = true;
    turn.duration = T::kIsland5WheelTurn;
    turn.ease = engine::Ease::Linear;
    turn.loops = -1;
    stage.activeAnims.push_back(engine::Ref<TweenAnimation>(&turn));

    SceneObject& pendulum = Kit::Node(lane, "Pendulum", {0.0f, 0.0f, -3.3f}, {0.0f, -T::kIsland5PendulumAngle, 0.0f});
    Bar(pendulum, "PendulumBar", glm::vec3(0.0f), 3.0f, 0.6f, look.accent2, 90.0f);
    Kit::SolidCylinder(pendulum, "PendulumHub", {0.0f, 0.45f, 0.0f}, 0.3f, 0.9f, look.trim);
    auto& swing = g.AddComponent<TweenAnimation>();
    swing.target = engine::Ref<SceneObject>(&pendulum);
    swing.type = TweenAnimation::Type::LocalRotate;
    swing.endValue = {0.0f, 2.0f * T::kIsland5PendulumAngle, 0.0f};
    swing.isRelative = true;
    swing.duration = T::kIsland5PendulumSwing;
    swing.ease = engine::Ease::InOutSine;
    swing.loops = -1;
    swing.loopType = engine::LoopType::Yoyo;
    stage.activeAnims.push_back(engine::Ref<TweenAnimation>(&swing));

    Bumpers(lane, true);
    Pad(lane, {-SpikeX(5), 0.0f, -6.6f});
}

}  // namespace scene
