#pragma once
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Draws the frame's meshes instanced, one draw per mesh for all its instances in view, each at the level
// of detail its size on screen asks for, lit by the frame's sun, ambient and point lights. Keeps one GPU
// copy per mesh until the mesh is destroyed.
class MeshDrawer {
public:
    MeshDrawer() = default;
    ~MeshDrawer();
    MeshDrawer(const MeshDrawer&) = delete;
    MeshDrawer& operator=(const MeshDrawer&) = delete;

    bool Init(std::string* error);
    // Frees the GPU copies of the meshes destroyed since the last call.
    void ReleaseDestroyedMeshes();
    // The opaque meshes, grouped by mesh, or the see-through ones (colour alpha below 1), back to front,
    // into the bound target `targetHeight` pixels high.
    void Draw(const RenderFrame& frame, const glm::mat4& viewProj, int targetHeight, bool transparent,
              RenderStats& stats);

private:
    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };

    GpuMesh& MeshFor(const Mesh& mesh);
    static void Delete(GpuMesh& mesh);
    void BindInstanceAttributes(std::size_t byteOffset);
    void SetLightUniforms(const RenderFrame& frame);

    ShaderProgram program_;
    unsigned instanceBuffer_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;

    // Scratch kept between frames to avoid reallocations.
    std::vector<float> instanceData_;
    std::vector<std::uint32_t> order_;
    std::vector<const Mesh*> chosen_;
};

}  // namespace engine
