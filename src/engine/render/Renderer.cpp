/*
 * Draws a frame as a fixed run of passes into one off-screen target. Opaque meshes fill the scene
 * buffer, Resolve copies its colour and depth, the shadow pass darkens that colour, and
 * see-through meshes, particles and texts blend on top. The order matters: shadows read the
 * finished opaque depth, and what is blended afterwards is not darkened by them.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Renderer> Renderer::Create(const Options& options, std::string* error) {
    if (!gl::Loaded()) {
        if (error) *error = "OpenGL functions are not loaded (no context)";
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer(options));
    if (!r->Init(error)) return nullptr;
    return r;
}

bool Renderer::Init(std::string* error) {
    // Stops at the first drawer that fails, so the error text is that drawer's.
    return meshes_.Init(error) && shadows_.Init(error) && particles_.Init(error) && texts_.Init(error);
}

void Renderer::Render(const RenderFrame& frame, int width, int height) {
    stats_ = {};
    meshes_.ReleaseDestroyedMeshes();
    // A size of 0 by 0 becomes 1 by 1, so there is a buffer to draw into.
    target_.Ensure(std::max(width, 1), std::max(height, 1));
    const int w = target_.Width(), h = target_.Height();
    const glm::mat4 viewProj = frame.camera.ViewProjection(glm::vec2(static_cast<float>(w), static_cast<float>(h)));

    // Opaque surfaces. Other drawers (the UI) may have left state behind.
    gl::Disable(GL_SCISSOR_TEST);
    target_.BindScene();
    gl::Viewport(0, 0, w, h);
    // A clear obeys the scissor test and the colour and depth masks, so all three are reset before
    // it.
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::DepthMask(GL_TRUE);
    const glm::vec4 bg = frame.camera.background;
    gl::ClearColor(bg.r, bg.g, bg.b, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    // Meshes wind counter-clockwise by the right-hand rule; the left-handed view turns that clockwise.
    gl::FrontFace(GL_CW);
    gl::Disable(GL_BLEND);
    meshes_.Draw(frame, viewProj, h, false, stats_);

    target_.Resolve();

    // Soft shadows read the resolved depth.
    shadows_.Draw(frame, viewProj, target_, stats_);

    // See-through surfaces, particles and texts: depth-tested, not written.
    target_.BindResolved();
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    // Colour blends by source alpha, while the factors zero and one keep the target's own alpha.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    gl::Enable(GL_CULL_FACE);
    meshes_.Draw(frame, viewProj, h, true, stats_);
    gl::Disable(GL_CULL_FACE);
    particles_.Draw(frame, viewProj, stats_);
    texts_.Draw(frame, viewProj, stats_);

    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::ivec2 Renderer::BindTarget() {
    // Before the first Render the target is 0 by 0 without buffers, so a 1 by 1 one is made; later
    // calls keep the last frame's size.
    if (!target_.Ready()) target_.Ensure(std::max(target_.Width(), 1), std::max(target_.Height(), 1));
    target_.BindResolved();
    gl::Viewport(0, 0, target_.Width(), target_.Height());
    return {target_.Width(), target_.Height()};
}

}  // namespace engine
