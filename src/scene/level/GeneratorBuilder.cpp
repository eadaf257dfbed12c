/*
 * Assembles a generator from drawn shapes under one root and returns pointers to the parts that
 * later need wiring. Positions are local to that root, which stands kSpawnDrop above the requested
 * spawn point. No components of the game's logic are added here; FieldWiring::Generator does that
 * from the returned struct.
 */
#include "scene/level/GeneratorBuilder.h"

#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "scene/level/Kit.h"
#include "scene/level/Palette.h"

namespace scene {

using engine::Primitives;
using engine::SceneObject;

GeneratorParts GeneratorBuilder::Build(SceneObject& parent, const std::string& name, int index, glm::vec3 at,
                                       const engine::MaterialPtr& body, const engine::MaterialPtr& ball,
                                       const std::string& label) {
    GeneratorParts g;
    g.index = index;
    const glm::vec3 parentPos = parent.transform().position();
    // The node's position is local, so the parent's is taken off: a spawn height of 10 under a
    // parent at 2 gives 9.1. This holds for a parent without rotation or scale.
    g.root = &Kit::Node(parent, name, at + glm::vec3(0.0f, kSpawnDrop, 0.0f) - parentPos);
    SceneObject& root = *g.root;

    Kit::Visual(root, "Body", glm::vec3(0.0f), Primitives::RoundedBox({1.3f, 1.2f, 1.2f}, 0.22f), body);
    Kit::Visual(root, "Collar", {0.0f, 0.62f, 0.0f}, Primitives::Shared(Primitives::Shape::Torus),
                Palette::GeneratorMetal(), {1.2f, 1.6f, 1.2f});
    Kit::Visual(root, "Hopper", {0.0f, 1.05f, 0.0f}, Primitives::Shared(Primitives::Shape::Sphere), Palette::Glass(),
                glm::vec3(1.15f));
    const glm::vec3 balls[3] = {{-0.2f, 0.9f, 0.05f}, {0.2f, 0.9f, -0.05f}, {0.0f, 1.18f, 0.0f}};
    for (const glm::vec3& p : balls) {
        SceneObject& b = Kit::Visual(root, "DisplayBall", p, Primitives::Shared(Primitives::Shape::Sphere), ball,
                                     glm::vec3(0.36f));
        // The renderers are handed on so that the generator component can reach the balls shown in
        // the hopper.
        g.displayBalls.push_back(b.GetComponent<engine::MeshRenderer>());
    }
    Kit::Visual(root, "Outlet", {0.0f, -0.72f, 0.0f}, Primitives::Shared(Primitives::Shape::Cylinder),
                Palette::GeneratorMetal(), {0.7f, 0.3f, 0.7f});
    // Undoes the lift of the root, which puts this point back exactly at `at`. A change to
    // kSpawnDrop moves the model and leaves the spawn point in place.
    g.spawnPoint = &Kit::Node(root, "SpawnPoint", {0.0f, -kSpawnDrop, 0.0f});

    // The handle on the front (towards the camera) turns about its own z at every spawn.
    g.handle = &Kit::Node(root, "Handle", {0.0f, 0.0f, -0.66f});
    Kit::Visual(*g.handle, "HandleHub", glm::vec3(0.0f), Primitives::Shared(Primitives::Shape::Cylinder),
                Palette::GeneratorMetal(), {0.28f, 0.12f, 0.28f}, {90.0f, 0.0f, 0.0f});
    Kit::VisualBox(*g.handle, "HandleArm", {0.0f, 0.24f, -0.06f}, {0.12f, 0.52f, 0.08f}, Palette::GeneratorMetal());
    Kit::Visual(*g.handle, "HandleKnob", {0.0f, 0.5f, -0.1f}, Primitives::Shared(Primitives::Shape::Sphere),
                Palette::Bumper(), glm::vec3(0.2f));

    // The body's front face is at z = -0.6, so the number floats 0.02 before it. With camera
    // facing off it stays flat against the body.
    SceneObject& text = Kit::Node(root, "Number", {0.42f, -0.3f, -0.62f});
    auto& t = text.AddComponent<engine::WorldText>(label, 0.34f);
    t.SetFaceCamera(false);
    (void)t;

    // Cage and padlock share one node, so switching that node hides or shows the whole cover.
    g.lockCover = &Kit::Node(root, "LockCover", glm::vec3(0.0f));
    Kit::VisualBox(*g.lockCover, "Cage", {0.0f, 0.35f, 0.0f}, {1.6f, 2.3f, 1.6f}, Palette::LockCover());
    Kit::VisualBox(*g.lockCover, "LockBody", {0.0f, 0.1f, -0.85f}, {0.6f, 0.5f, 0.12f}, Palette::LockMetal());
    Kit::Visual(*g.lockCover, "LockShackle", {0.0f, 0.4f, -0.85f}, Primitives::Shared(Primitives::Shape::Torus),
                Palette::GeneratorMetal(), glm::vec3(0.7f), {90.0f, 0.0f, 0.0f});

    g.effOpen = &Kit::Burst(root, "EffOpen", {0.0f, 0.6f, 0.0f}, {1.0f, 0.9f, 0.4f, 1.0f}, 60, 5.0f);
    g.effEnhance = &Kit::Burst(root, "EffEnhance", {0.0f, 1.2f, 0.0f}, {0.5f, 1.0f, 0.6f, 1.0f}, 30, 3.0f);
    return g;
}

}  // namespace scene
