/*
 * Puts the level's building blocks together: the builders that create an object go through Node
 * for its name, parent and pose, then add colliders, renderers or a particle effect. Boxes take
 * their size from the object's local scale, while SizedTrigger sets it on the collider and
 * SolidCylinder builds it into the mesh. Nothing is remembered between calls. Mat and Glow make a
 * new material per call, so objects share one only when the caller passes the same pointer on.
 */
#include "scene/level/Kit.h"

#include <utility>
#include <vector>

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"

namespace scene {
namespace {

// Copies positions in vertex order, so the mesh's own indices still point at the right corners.
std::shared_ptr<const engine::CollisionMesh> CollisionOf(const engine::MeshPtr& mesh) {
    std::vector<glm::vec3> vertices;
    vertices.reserve(mesh->Vertices().size());
    for (const auto& v : mesh->Vertices()) vertices.push_back(v.position);
    return std::make_shared<engine::CollisionMesh>(std::move(vertices), mesh->Indices());
}

}  // namespace

engine::SceneObject& Kit::Node(engine::SceneObject& parent, std::string name, glm::vec3 position, glm::vec3 euler) {
    engine::SceneObject& o = parent.scene().CreateObject(std::move(name), &parent);
    o.transform().SetLocalPosition(position);
    // A zero rotation is skipped, leaving the new object's rotation as it was created.
    if (euler != glm::vec3(0.0f)) o.transform().SetLocalEulerAngles(euler);
    return o;
}

engine::SceneObject& Kit::SolidBox(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                   glm::vec3 size, const engine::MaterialPtr& material, glm::vec3 euler) {
    engine::SceneObject& o = Node(parent, std::move(name), position, euler);
    // The scale carries the size, so children put under this object are scaled too: at local x 0.5
    // in a box 4 wide, a child sits 2 units from the centre.
    o.transform().SetLocalScale(size);
    o.AddComponent<engine::BoxCollider>();
    if (material)
        o.AddComponent<engine::MeshRenderer>(engine::Primitives::Shared(engine::Primitives::Shape::Box), material);
    return o;
}

engine::SceneObject& Kit::TriggerBox(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                     glm::vec3 size, const std::string& tag, glm::vec3 euler) {
    engine::SceneObject& o = Node(parent, std::move(name), position, euler);
    o.transform().SetLocalScale(size);
    o.SetTag(tag);
    o.AddComponent<engine::BoxCollider>().isTrigger = true;
    return o;
}

// Works on an object the caller already has and sets the tag on that object itself.
engine::BoxCollider& Kit::SizedTrigger(engine::SceneObject& object, glm::vec3 size, glm::vec3 center,
                                       const std::string& tag) {
    object.SetTag(tag);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = center;
    return box;
}

engine::SceneObject& Kit::Visual(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                 const engine::MeshPtr& mesh, const engine::MaterialPtr& material, glm::vec3 scale,
                                 glm::vec3 euler) {
    engine::SceneObject& o = Node(parent, std::move(name), position, euler);
    if (scale != glm::vec3(1.0f)) o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(mesh, material);
    return o;
}

engine::SceneObject& Kit::VisualBox(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                    glm::vec3 size, const engine::MaterialPtr& material, glm::vec3 euler) {
    // The size goes in as Visual's scale, which comes before the rotation in its parameters.
    return Visual(parent, std::move(name), position, engine::Primitives::Shared(engine::Primitives::Shape::Box),
                  material, size, euler);
}

engine::SceneObject& Kit::SolidCylinder(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                        float radius, float height, const engine::MaterialPtr& material,
                                        glm::vec3 euler) {
    engine::MeshPtr mesh = engine::Primitives::Cylinder(radius, height, 28);
    engine::SceneObject& o = Node(parent, std::move(name), position, euler);
    // Collider and renderer are fed from the same mesh, so what is hit matches what is drawn.
    o.AddComponent<engine::MeshCollider>().mesh = CollisionOf(mesh);
    if (material) o.AddComponent<engine::MeshRenderer>(mesh, material);
    return o;
}

engine::ParticleBurst& Kit::Burst(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                  glm::vec4 color, int count, float speed, float rate) {
    engine::ParticleEmitter::Settings s;
    s.burstCount = count;
    s.speedMin = speed * 0.5f;
    s.speedMax = speed;
    s.startColor = color;
    // A stream overrides the burst values set above, so `count` and `speed` have no effect here:
    // speed 3 would give a burst 1.5 to 3, but a stream keeps 0.2 to 0.6.
    if (rate > 0.0f) {
        s.loop = true;
        s.rate = rate;
        s.duration = 1.0f;
        s.burstCount = 0;
        s.gravity = glm::vec3(0.0f, 0.5f, 0.0f);
        s.speedMin = 0.2f;
        s.speedMax = 0.6f;
        s.sizeStart = 0.14f;
    }
    engine::SceneObject& o = Node(parent, std::move(name), position);
    return o.AddComponent<engine::ParticleBurst>(s);
}

engine::MaterialPtr Kit::Mat(const std::string& name, glm::vec4 color, float specular, float rim) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->color = color;
    m->specular = specular;
    m->rim = rim;
    return m;
}

engine::MaterialPtr Kit::Glow(const std::string& name, glm::vec4 color, float intensity) {
    auto m = Mat(name, color, 0.4f, 0.3f);
    // Alpha is dropped here; it stays only in the base colour.
    m->emissive = glm::vec3(color);
    m->emissiveIntensity = intensity;
    return m;
}

glm::vec4 Kit::Rgb(int r, int g, int b, float a) {
    // The casts prevent integer division, which would turn 128 / 255 into 0 instead of about 0.5.
    // Alpha is passed through undivided, and nothing is clamped.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

}  // namespace scene
