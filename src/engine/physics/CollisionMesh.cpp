/*
 * Checks raw mesh data, flattens it into arrays Bullet can read, and builds a triangle tree over
 * them on the first call of TriangleShape. The tree reads triangles_ and packed_ in place, so
 * neither may be resized or freed while the shape is in use.
 */
#include "engine/physics/CollisionMesh.h"

#include <btBulletCollisionCommon.h>

namespace engine {

CollisionMesh::CollisionMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    const std::size_t n = vertices_.size();
    // An incomplete tail is ignored: 7 indices give the triangles starting at 0 and 3. One bad
    // index drops its whole triangle.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        if (indices_[i] >= n || indices_[i + 1] >= n || indices_[i + 2] >= n) continue;
        triangles_.push_back(static_cast<int>(indices_[i]));
        triangles_.push_back(static_cast<int>(indices_[i + 1]));
        triangles_.push_back(static_cast<int>(indices_[i + 2]));
    }
    packed_.reserve(n * 3);
    for (const glm::vec3& v : vertices_) {
        packed_.push_back(v.x);
        packed_.push_back(v.y);
        packed_.push_back(v.z);
    }
}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape& CollisionMesh::TriangleShape() const {
    if (!shape_) {
        btIndexedMesh part;
        part.m_numTriangles = triangleCount();
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles_.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(vertices_.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(packed_.data());
        part.m_vertexStride = 3 * sizeof(float);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        // The shape keeps only a pointer to this array. As array_ is declared before shape_, it is
        // also destroyed after it.
        array_ = std::make_unique<btTriangleIndexVertexArray>();
        array_->addIndexedMesh(part, PHY_INTEGER);
        shape_ = std::make_unique<btBvhTriangleMeshShape>(array_.get(), true, true);
    }
    return *shape_;
}

}  // namespace engine
