/*
 * Culls bounding spheres against six planes taken from a view-projection matrix.
 */
#include "engine/render/Frustum.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

// glm stores columns, so the rows are gathered by hand. A point is inside when -w <= x, y, z <= w
// in clip space, which makes each plane r3 plus or minus another row.
Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : planes_) {
        const float len = glm::length(glm::vec3(p));
        // Unit normals make the plane result a true distance, comparable with a radius.
        if (len > 0.0f) p /= len;
    }
}

bool Frustum::SphereVisible(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

float Frustum::BoundingRadius(const Mesh& mesh, const glm::mat4& m) {
    const float maxScale =
        std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                            glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
    return mesh.Radius() * maxScale;
}

}  // namespace engine
