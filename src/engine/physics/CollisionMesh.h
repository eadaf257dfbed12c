#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

// Triangles for a mesh collider: three indices per triangle into `vertices`, in the mesh's own space.
// The Bullet triangle tree is built on first use and shared by every collider of the same mesh,
// so the arrays must not change after that.
class CollisionMesh {
public:
    CollisionMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    ~CollisionMesh();
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Whole triangles only; indices out of range are dropped when the mesh is built.
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    btBvhTriangleMeshShape& TriangleShape() const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<int> triangles_;  // validated indices
    std::vector<float> packed_;   // x, y, z per vertex, for Bullet
    mutable std::unique_ptr<btTriangleIndexVertexArray> array_;
    mutable std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace engine
