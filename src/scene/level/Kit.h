#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/SceneObject.h"

namespace scene {

// Small builders for the authored level: plain nodes, solid and trigger boxes, visual meshes, materials.
// Positions and Euler angles (degrees) are local to the parent.
class Kit {
public:
    static engine::SceneObject& Node(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                     glm::vec3 euler = glm::vec3(0.0f));
    // A box of the given size that balls collide with, drawn with the material (none: invisible).
    static engine::SceneObject& SolidBox(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                         glm::vec3 size, const engine::MaterialPtr& material,
                                         glm::vec3 euler = glm::vec3(0.0f));
    // A trigger box carrying the tag; invisible.
    static engine::SceneObject& TriggerBox(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                           glm::vec3 size, const std::string& tag,
                                           glm::vec3 euler = glm::vec3(0.0f));
    // A trigger whose box is set on the collider (size and centre), so the object keeps unit scale and can
    // carry children and components of its own.
    static engine::BoxCollider& SizedTrigger(engine::SceneObject& object, glm::vec3 size, glm::vec3 center,
                                             const std::string& tag);
    // A mesh that is only drawn, scaled by `scale`.
    static engine::SceneObject& Visual(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                       const engine::MeshPtr& mesh, const engine::MaterialPtr& material,
                                       glm::vec3 scale = glm::vec3(1.0f), glm::vec3 euler = glm::vec3(0.0f));
    // A shared unit box drawn at the given size (no collider).
    static engine::SceneObject& VisualBox(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                          glm::vec3 size, const engine::MaterialPtr& material,
                                          glm::vec3 euler = glm::vec3(0.0f));
    // An upright solid cylinder (mesh collider) of the given radius and height.
    static engine::SceneObject& SolidCylinder(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                              float radius, float height, const engine::MaterialPtr& material,
                                              glm::vec3 euler = glm::vec3(0.0f));

    // A particle effect on a child object: a burst of `count`, or a steady stream when `rate` > 0 (looping).
    static engine::ParticleBurst& Burst(engine::SceneObject& parent, std::string name, glm::vec3 position,
                                        glm::vec4 color, int count = 24, float speed = 3.0f, float rate = 0.0f);

    static engine::MaterialPtr Mat(const std::string& name, glm::vec4 color, float specular = 0.25f,
                                   float rim = 0.25f);
    static engine::MaterialPtr Glow(const std::string& name, glm::vec4 color, float intensity = 1.0f);
    static glm::vec4 Rgb(int r, int g, int b, float a = 1.0f);
};

}  // namespace scene
