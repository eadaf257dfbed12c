#pragma once
#include <glm/glm.hpp>

#include <array>

namespace engine {

class Mesh;

// The view volume of a view-projection matrix, for culling bounding spheres.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProj);

    // False when the sphere lies wholly outside one of the six planes.
    bool SphereVisible(glm::vec3 centre, float radius) const;

    // The radius of the sphere around a mesh placed by `model` (about its origin): the mesh's radius
    // times the largest scale of the model's axes.
    static float BoundingRadius(const Mesh& mesh, const glm::mat4& model);

private:
    // Normal xyz, distance w; inside where dot(n, p) + w >= 0.
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
