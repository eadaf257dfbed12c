#pragma once
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

// Draws a RenderFrame with OpenGL into its own off-screen target (multisampled when asked), which
// can then be shown in the window (Present) or read back (ReadPixels). Needs a current GL 3.3 core
// (or GLES 3.0) context with the entry points of engine/render/Gl.h loaded.
//
// Meshes are drawn instanced, one draw per mesh for all its opaque instances; see-through ones
// (colour alpha below 1), particles and texts follow, back to front, without writing depth.
class Renderer {
public:
    struct Options {
        int samples = 4;  // multisample anti-aliasing; 0 or 1 = off
    };
    struct Stats {
        int drawCalls = 0;
        int meshInstances = 0;  // drawn, after culling
        int culled = 0;
        int shadows = 0;
        int particles = 0;
        int glyphs = 0;
    };

    static std::unique_ptr<Renderer> Create(const Options& options, std::string* error = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders the frame at the given size in pixels.
    void Render(const RenderFrame& frame, int width, int height);
    // Binds the frame's target (the resolved colour with the frame's depth) for drawing over it, as
    // the UI does after the 3D pass; returns its size in pixels.
    glm::ivec2 BindTarget();
    // Copies the last frame to the window's framebuffer, scaled to its size.
    void Present(int windowWidth, int windowHeight);
    // The last frame, rows from the top.
    Image ReadPixels();

    const Stats& LastStats() const { return stats_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };
    struct Program {
        unsigned id = 0;
        std::unordered_map<std::string, int> uniforms;
        int operator[](const std::string& name) const;
    };
    struct FontTexture {
        unsigned texture = 0;
        std::uint64_t version = ~0ull;
    };

    explicit Renderer(const Options& options);
    bool Init(std::string* error);
    void EnsureTargets(int width, int height);
    void ReleaseTargets();
    GpuMesh& MeshFor(const Mesh& mesh);
    void BindInstanceAttributes(std::size_t byteOffset);
    void DrawMeshes(const RenderFrame& frame, const glm::mat4& viewProj, bool transparent);
    void DrawShadows(const RenderFrame& frame, const glm::mat4& viewProj);
    void DrawParticles(const RenderFrame& frame, const glm::mat4& viewProj);
    void DrawTexts(const RenderFrame& frame, const glm::mat4& viewProj);
    void SetLightUniforms(const RenderFrame& frame);
    unsigned FontTextureFor(Font& font);

    Options options_;
    Stats stats_;
    int width_ = 0, height_ = 0;

    // Targets: `sceneFbo_` (multisampled, or the resolve target itself), `resolveFbo_` with colour and
    // depth textures, `decalFbo_` with the resolved colour only (so shadows can read depth).
    unsigned sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    unsigned decalFbo_ = 0;

    Program meshProgram_, shadowProgram_, particleProgram_, textProgram_;
    unsigned instanceBuffer_ = 0;
    int shadowIndexCount_ = 0;
    unsigned shadowVao_ = 0, shadowVertexBuffer_ = 0, shadowIndexBuffer_ = 0, shadowInstanceBuffer_ = 0;
    unsigned quadVertexBuffer_ = 0, textQuadBuffer_ = 0;
    unsigned particleVao_ = 0, particleInstanceBuffer_ = 0;
    unsigned textVao_ = 0, textInstanceBuffer_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<const Font*, FontTexture> fontTextures_;

    // Scratch kept between frames to avoid reallocations.
    std::vector<float> instanceData_;
    std::vector<std::uint32_t> order_;
    std::vector<const Mesh*> chosen_;
};

}  // namespace engine
