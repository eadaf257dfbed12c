/*
 * Assembles one mini-island below an island's root. Build places a root node beside the lane, and
 * the helpers hang the visible parts on it: Body and Ornament stay as they are, while the locked,
 * ready and buff looks each sit under a node of their own that is returned so it can be switched
 * as a whole. The component chosen by the bonus kind is added to the same root last and receives
 * pointers to those nodes and to the tap relay. The sizes of body, looks and tap box derive from
 * kRadius.
 */
#include "scene/level/MiniIslandBuilder.h"

#include <cmath>
#include <string>

#include "engine/render/ParticleBurst.h"
#include "engine/render/Primitives.h"
#include "field/MiniIslandCont_1.h"
#include "field/MiniIslandCont_2.h"
#include "field/MiniIslandCont_3.h"
#include "field/TouchObject.h"
#include "scene/level/Kit.h"
#include "scene/level/LevelLayout.h"

namespace scene {
namespace {

using engine::Primitives;
using engine::SceneObject;
using glm::vec3;
using L = LevelLayout;

// Beside the lane, outside its walls, over the upper gate bank; the side alternates from island to island.
constexpr float kSide = 5.5f;
// Measured uphill from the lane's centre: 3 m past the upper gate bank's top edge at 6.0 and 3 m
// short of the lane's top end at 12. Build also works out the floor height from this value, so
// moving the island along the lane keeps its hover.
constexpr float kAlongLane = 9.0f;
constexpr float kHover = 1.2f;  // above the lane's floor level at that point
// At 5.5 to the side, the earth rim's inner edge lies at 5.5 - 1.35 = 4.15, which leaves 0.65 to
// the lane's half width of 3.5. A larger radius eats into that gap unless kSide grows too.
constexpr float kRadius = 1.35f;
// The pictures lean back towards the camera, which looks down the cascade from above.
constexpr vec3 kFacing{35.0f, 0.0f, 0.0f};

const engine::MeshPtr& Mesh(Primitives::Shape shape) { return Primitives::Shared(shape); }

// Tilt and scale sit on the Ornament node, so the parts below are placed in an untilted frame and
// lean together.
void Ornament(SceneObject& parent, MiniIslandBonusType kind) {
    SceneObject& o = Kit::Node(parent, "Ornament", vec3(0.0f, 1.25f, 0.0f), kFacing);
    o.transform().SetLocalScale(vec3(1.1f));
    switch (kind) {
        case MiniIslandBonusType::Coin: {
            const auto gold = Kit::Mat("MiniCoin", Kit::Rgb(255, 200, 40), 0.7f, 0.5f);
            Kit::Visual(o, "Coin", vec3(0.0f), Mesh(Primitives::Shape::Cylinder), gold, vec3(1.5f, 0.25f, 1.5f),
                        vec3(90.0f, 0.0f, 0.0f));
            // Each disc's centre lies further towards -z (0, -0.14, -0.17) and each is narrower
            // (1.5, 1.0, 0.45), so a ring of the one behind stays visible and the faces don't
            // share a plane.
            Kit::Visual(o, "CoinFace", vec3(0.0f, 0.0f, -0.14f), Mesh(Primitives::Shape::Cylinder),
                        Kit::Mat("MiniCoinFace", Kit::Rgb(255, 236, 140), 0.8f, 0.4f), vec3(1.0f, 0.04f, 1.0f),
                        vec3(90.0f, 0.0f, 0.0f));
            Kit::Visual(o, "CoinStar", vec3(0.0f, 0.0f, -0.17f), Mesh(Primitives::Shape::Cylinder),
                        Kit::Mat("MiniCoinStar", Kit::Rgb(240, 150, 20), 0.6f, 0.3f), vec3(0.45f, 0.04f, 0.45f),
                        vec3(90.0f, 0.0f, 0.0f));
            break;
        }
        case MiniIslandBonusType::Gem: {
            const auto blue = Kit::Mat("MiniGem", Kit::Rgb(70, 170, 255), 0.9f, 0.6f);
            Kit::Visual(o, "GemTop", vec3(0.0f, 0.25f, 0.0f), Mesh(Primitives::Shape::Cone), blue, vec3(1.3f, 0.5f, 1.3f));
            // The lower cone is turned over. The offsets are half the heights (0.25 of 0.5, 0.35
            // of 0.7), so with a centred mesh of unit height both bases meet at y = 0.
            Kit::Visual(o, "GemBottom", vec3(0.0f, -0.35f, 0.0f), Mesh(Primitives::Shape::Cone), blue,
                        vec3(1.3f, 0.7f, 1.3f), vec3(180.0f, 0.0f, 0.0f));
            break;
        }
        // Takes every kind other than Coin and Gem, just as the default in Build does. A new kind
        // needs a case in both switches, or it gets this picture and MiniIslandCont_3.
        default: {
            // A small gate with an arrow rising through it.
            const auto red = Kit::Mat("MiniGate", Kit::Rgb(235, 70, 60), 0.5f, 0.4f);
            Kit::VisualBox(o, "PillarL", vec3(-0.55f, 0.0f, 0.0f), vec3(0.25f, 1.4f, 0.25f), red);
            Kit::VisualBox(o, "PillarR", vec3(0.55f, 0.0f, 0.0f), vec3(0.25f, 1.4f, 0.25f), red);
            Kit::VisualBox(o, "Beam", vec3(0.0f, 0.75f, 0.0f), vec3(1.6f, 0.3f, 0.3f), Kit::Mat("MiniGateBeam", Kit::Rgb(255, 200, 40)));
            const auto green = Kit::Mat("MiniArrow", Kit::Rgb(90, 220, 90), 0.5f, 0.5f);
            Kit::VisualBox(o, "ArrowShaft", vec3(0.0f, -0.1f, 0.0f), vec3(0.3f, 0.8f, 0.2f), green);
            Kit::Visual(o, "ArrowHead", vec3(0.0f, 0.45f, 0.0f), Mesh(Primitives::Shape::Cone), green, vec3(0.8f, 0.45f, 0.8f));
            break;
        }
    }
}

// The island itself: a rocky underside, an earth rim and a grass top.
void Body(SceneObject& root) {
    Kit::Visual(root, "Rock", vec3(0.0f, -0.9f, 0.0f), Mesh(Primitives::Shape::Cone),
                Kit::Mat("MiniRock", Kit::Rgb(150, 105, 70)), vec3(2.0f * kRadius, 1.6f, 2.0f * kRadius),
                vec3(180.0f, 0.0f, 0.0f));
    Kit::Visual(root, "Earth", vec3(0.0f, 0.0f, 0.0f), Mesh(Primitives::Shape::Cylinder),
                Kit::Mat("MiniEarth", Kit::Rgb(175, 125, 80)), vec3(2.0f * kRadius, 0.45f, 2.0f * kRadius));
    // The grass is 0.15 wider than the earth, an overhang of 0.075 all round.
    Kit::Visual(root, "Grass", vec3(0.0f, 0.3f, 0.0f), Mesh(Primitives::Shape::Cylinder),
                Kit::Mat("MiniGrass", Kit::Rgb(110, 210, 90)), vec3(2.0f * kRadius + 0.15f, 0.2f, 2.0f * kRadius + 0.15f));
}

// This node is left active while the ready and buff nodes are switched off, so a newly built
// island shows the locked look until something changes it.
SceneObject& LockedLook(SceneObject& root) {
    SceneObject& locked = Kit::Node(root, "Locked", vec3(0.0f));
    Kit::Visual(locked, "Dome", vec3(0.0f, 0.4f, 0.0f), Mesh(Primitives::Shape::Sphere),
                Kit::Mat("MiniDome", Kit::Rgb(120, 125, 140), 0.1f, 0.1f), vec3(2.0f * kRadius + 0.3f, 2.8f, 2.0f * kRadius + 0.3f));
    // Body and shackle share this node, so the tilt and the 1.2 scale apply to the padlock as one
    // piece.
    SceneObject& lock = Kit::Node(locked, "Padlock", vec3(0.0f, 1.5f, -0.7f), kFacing);
    lock.transform().SetLocalScale(vec3(1.2f));
    Kit::VisualBox(lock, "LockBody", vec3(0.0f), vec3(0.9f, 0.75f, 0.3f), Kit::Mat("MiniLock", Kit::Rgb(255, 190, 40), 0.7f));
    Kit::Visual(lock, "LockShackle", vec3(0.0f, 0.45f, 0.0f), Mesh(Primitives::Shape::Torus),
                Kit::Mat("MiniShackle", Kit::Rgb(200, 205, 215), 0.8f), vec3(1.1f), vec3(90.0f, 0.0f, 0.0f));
    return locked;
}

// Returned still active, unlike BuffLook, which switches its own node off; the caller has to
// deactivate it.
SceneObject& ReadyLook(SceneObject& root) {
    SceneObject& ready = Kit::Node(root, "Ready", vec3(0.0f));
    Kit::Visual(ready, "Beam", vec3(0.0f, 4.2f, 0.0f), Mesh(Primitives::Shape::Cylinder),
                Kit::Glow("MiniBeam", Kit::Rgb(255, 245, 170, 0.3f), 0.5f), vec3(0.5f, 6.0f, 0.5f));
    Kit::Visual(ready, "Halo", vec3(0.0f, 0.45f, 0.0f), Mesh(Primitives::Shape::Torus),
                Kit::Glow("MiniHalo", Kit::Rgb(255, 230, 90, 0.8f), 0.7f), vec3(2.0f * kRadius + 0.9f, 1.0f, 2.0f * kRadius + 0.9f));
    engine::ParticleBurst& sparkles = Kit::Burst(ready, "Sparkles", vec3(0.0f, 1.2f, 0.0f), Kit::Rgb(255, 240, 150), 0, 1.0f, 12.0f);
    // Switching the ready node on is what starts the sparkles, so the component needs no pointer
    // to the burst.
    sparkles.SetPlayOnEnable(true);
    return ready;
}

// The ring has the halo's place and width (y = 0.45, 2 x 1.35 + 0.9 = 3.6), so the two overlap if
// both nodes are active.
SceneObject& BuffLook(SceneObject& root) {
    SceneObject& buff = Kit::Node(root, "BuffActivate", vec3(0.0f));
    Kit::Visual(buff, "Ring", vec3(0.0f, 0.45f, 0.0f), Mesh(Primitives::Shape::Torus),
                Kit::Glow("MiniBuffRing", Kit::Rgb(255, 70, 60), 1.3f), vec3(2.0f * kRadius + 0.9f, 1.4f, 2.0f * kRadius + 0.9f));
    Kit::Visual(buff, "Aura", vec3(0.0f, 1.6f, 0.0f), Mesh(Primitives::Shape::Cylinder),
                Kit::Glow("MiniBuffAura", Kit::Rgb(255, 90, 70, 0.35f), 0.8f), vec3(2.0f * kRadius, 2.6f, 2.0f * kRadius));
    buff.SetActive(false);
    return buff;
}

}  // namespace

// The returned component sits on the new root node, not on `islandRoot`.
MiniIslandBase& MiniIslandBuilder::Build(SceneObject& islandRoot, int islandIndex, MiniIslandBonusType kind,
                                         float cooltime) {
    // Islands 1, 3 and 5 get x = -5.5, islands 2 and 4 get x = +5.5.
    const float side = islandIndex % 2 == 1 ? -kSide : kSide;
    // The island's root is upright and doesn't follow the slope, so the floor's rise is added
    // here: 9 x tan(8 degrees) is about 1.26, and with the hover the node sits about 2.46 above
    // the lane's centre.
    const float floorY = kAlongLane * std::tan(glm::radians(L::kSlopeDegrees));
    SceneObject& root = Kit::Node(islandRoot, "MiniIsland" + std::to_string(islandIndex),
                                  vec3(side, floorY + kHover, kAlongLane));
    Body(root);
    Ornament(root, kind);
    SceneObject& locked = LockedLook(root);
    SceneObject& ready = ReadyLook(root);
    ready.SetActive(false);

    // Taps: a box over the whole mini-island that only the pointer's ray meets.
    SceneObject& hit = Kit::SolidBox(root, "Tap", vec3(0.0f, 0.6f, 0.0f), vec3(2.0f * kRadius + 0.6f, 3.6f, 2.0f * kRadius + 0.6f),
                                     nullptr);
    // Taps land on this child box while the component lives on the root, so the relay is handed
    // over below as mTouchObject.
    TouchObject& relay = hit.AddComponent<TouchObject>();

    // The default branch guarantees that this is set before it is dereferenced below.
    MiniIslandBase* mini = nullptr;
    switch (kind) {
        case MiniIslandBonusType::Coin: mini = &root.AddComponent<MiniIslandCont_1>(); break;
        case MiniIslandBonusType::Gem: mini = &root.AddComponent<MiniIslandCont_2>(); break;
        default: {
            auto& buff = root.AddComponent<MiniIslandCont_3>();
            // Set through the concrete type, before only the base pointer is kept.
            buff.obj_buffActivate = &BuffLook(root);
            mini = &buff;
            break;
        }
    }
    // These fields are filled after AddComponent has returned, so code that runs inside that call
    // can't rely on them.
    mini->mTouchObject = &relay;
    mini->obj_locked = &locked;
    mini->obj_ready = &ready;
    mini->miniIslandIndex = islandIndex;
    mini->cooltime = cooltime;
    return *mini;
}

}  // namespace scene
