#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/CollisionMesh.h"

namespace engine {

// One collision shape of a body, in the body's local space before its scale.
struct ShapePart {
    enum class Type { Sphere, Box, Mesh };
    Type type = Type::Sphere;
    float radius = 0.5f;                  // sphere
    glm::vec3 halfExtents{0.5f};          // box
    std::shared_ptr<const CollisionMesh> mesh;  // mesh
    glm::vec3 center{0.0f};               // offset from the body's origin

    static ShapePart Sphere(float radius, glm::vec3 center = glm::vec3(0.0f)) {
        ShapePart p;
        p.type = Type::Sphere;
        p.radius = radius;
        p.center = center;
        return p;
    }
    static ShapePart Box(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f)) {
        ShapePart p;
        p.type = Type::Box;
        p.halfExtents = size * 0.5f;
        p.center = center;
        return p;
    }
    static ShapePart Mesh(std::shared_ptr<const CollisionMesh> mesh) {
        ShapePart p;
        p.type = Type::Mesh;
        p.mesh = std::move(mesh);
        return p;
    }
};

}  // namespace engine
