#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Triangle mesh data: positions and normals with 32-bit indices. Immutable once made, so the renderer
// can keep one GPU copy per mesh (keyed by Id) and drop it when the mesh is destroyed.
class Mesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return name_; }
    std::uint64_t Id() const { return id_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    glm::vec3 BoundsMin() const { return min_; }
    glm::vec3 BoundsMax() const { return max_; }
    // Largest distance of a vertex from the local origin.
    float Radius() const { return radius_; }

    // A simpler mesh drawn instead when this one covers fewer than `belowPixels` pixels across the
    // screen (set by whoever makes the mesh, before it is shared). Chains: the simpler one may have its own.
    void SetSimpler(std::shared_ptr<const Mesh> simpler, float belowPixels) {
        simpler_ = std::move(simpler);
        simplerBelowPixels_ = belowPixels;
    }
    // The mesh to draw at a size on screen, in pixels across.
    const Mesh& ForPixels(float pixels) const {
        const Mesh* m = this;
        while (m->simpler_ && pixels < m->simplerBelowPixels_) m = m->simpler_.get();
        return *m;
    }

    // Ids of meshes destroyed since the last call (the renderer frees their GPU copies).
    static std::vector<std::uint64_t> TakeReleasedIds();

private:
    std::string name_;
    std::uint64_t id_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
    float radius_ = 0.0f;
    std::shared_ptr<const Mesh> simpler_;
    float simplerBelowPixels_ = 0.0f;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
