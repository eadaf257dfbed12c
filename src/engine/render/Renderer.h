#pragma once
#include "engine/render/Image.h"
#include "engine/render/MeshDrawer.h"
#include "engine/render/ParticleDrawer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShadowDrawer.h"
#include "engine/render/TextDrawer.h"

#include <memory>
#include <string>

namespace engine {

// Draws a RenderFrame with OpenGL into its own off-screen target (multisampled when asked), which
// can then be shown in the window (Present) or read back (ReadPixels). Needs a current GL 3.3 core
// (or GLES 3.0) context with the entry points of engine/render/Gl.h loaded.
//
// Meshes are drawn instanced, one draw per mesh for all its opaque instances; soft shadows fall on the
// opaque surfaces; see-through meshes (colour alpha below 1), particles and texts follow, back to front,
// without writing depth. Each kind has its drawer; the renderer sets the state between them.
class Renderer {
public:
    struct Options {
        int samples = 4;  // multisample anti-aliasing; 0 or 1 = off
    };
    using Stats = RenderStats;

    static std::unique_ptr<Renderer> Create(const Options& options, std::string* error = nullptr);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders the frame at the given size in pixels.
    void Render(const RenderFrame& frame, int width, int height);
    // Binds the frame's target (the resolved colour with the frame's depth) for drawing over it, as
    // the UI does after the 3D pass; returns its size in pixels.
    glm::ivec2 BindTarget();
    // Copies the last frame to the window's framebuffer, scaled to its size.
    void Present(int windowWidth, int windowHeight) { target_.Present(windowWidth, windowHeight); }
    // The last frame, rows from the top.
    Image ReadPixels() { return target_.ReadPixels(); }

    const Stats& LastStats() const { return stats_; }
    int Width() const { return target_.Width(); }
    int Height() const { return target_.Height(); }

private:
    explicit Renderer(const Options& options) : target_(options.samples) {}
    bool Init(std::string* error);

    Stats stats_;
    RenderTarget target_;
    MeshDrawer meshes_;
    ShadowDrawer shadows_;
    ParticleDrawer particles_;
    TextDrawer texts_;
};

}  // namespace engine
