/*
 * Owns the off-screen buffers a frame is drawn into. Ensure creates them for a size and must come
 * first; drawing goes to the framebuffer of BindScene, Resolve copies it into plain textures, and
 * BindResolved and BindDecal allow drawing on top of those. Present and ReadPixels take the
 * resolved picture, so Resolve comes before them. When sceneFbo_ equals resolveFbo_ there is no
 * multisampling: the scene goes straight into the textures and Resolve has nothing to do.
 */
#include "engine/render/RenderTarget.h"

#include "engine/log/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GlSetup.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

RenderTarget::~RenderTarget() {
    // Deleting needs the GL functions, which may not be loaded when the object dies.
    if (gl::Loaded()) Release();
}

void RenderTarget::Release() {
    // Without multisampling sceneFbo_ is just a second name for resolveFbo_, which is deleted
    // further down and must not be deleted twice.
    const bool separateScene = sceneFbo_ != resolveFbo_;
    if (separateScene) {
        if (sceneFbo_) gl::DeleteFramebuffers(1, &sceneFbo_);
        if (sceneColor_) gl::DeleteRenderbuffers(1, &sceneColor_);
        if (sceneDepth_) gl::DeleteRenderbuffers(1, &sceneDepth_);
    }
    if (resolveFbo_) gl::DeleteFramebuffers(1, &resolveFbo_);
    if (decalFbo_) gl::DeleteFramebuffers(1, &decalFbo_);
    if (resolveColor_) gl::DeleteTextures(1, &resolveColor_);
    if (resolveDepth_) gl::DeleteTextures(1, &resolveDepth_);
    // Zeroed names let Release run again without effect and make the next Ensure build everything
    // anew.
    sceneFbo_ = sceneColor_ = sceneDepth_ = resolveFbo_ = resolveColor_ = resolveDepth_ = decalFbo_ = 0;
    width_ = height_ = 0;
}

void RenderTarget::Ensure(int width, int height) {
    if (width == width_ && height == height_ && resolveFbo_) return;
    Release();
    width_ = width;
    height_ = height;

    auto texture = [&](unsigned& name, int internal, unsigned format, unsigned type) {
        name = glsetup::NewTexture(GL_NEAREST);
        gl::TexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, type, nullptr);
    };
    texture(resolveColor_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    // The same depth format as the multisampled buffer below, because GL copies depth between
    // framebuffers only when the formats match.
    texture(resolveDepth_, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    gl::GenFramebuffers(1, &resolveFbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_, 0);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, resolveDepth_, 0);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render target is incomplete");

    // Shares the colour texture but has no depth attachment, so a shader can read resolveDepth_
    // while drawing here; depth testing has no effect.
    gl::GenFramebuffers(1, &decalFbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, decalFbo_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_, 0);

    int maxSamples = 0;
    gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = std::min(samples_, maxSamples);
    if (samples > 1) {
        gl::GenFramebuffers(1, &sceneFbo_);
        gl::BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        gl::GenRenderbuffers(1, &sceneColor_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
        gl::GenRenderbuffers(1, &sceneDepth_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("multisampled render target is incomplete; drawing without anti-aliasing");
            gl::DeleteFramebuffers(1, &sceneFbo_);
            gl::DeleteRenderbuffers(1, &sceneColor_);
            gl::DeleteRenderbuffers(1, &sceneDepth_);
            sceneColor_ = sceneDepth_ = 0;
            // Restores the equality that Resolve and Release take to mean no multisampling.
            sceneFbo_ = resolveFbo_;
        }
    } else {
        sceneFbo_ = resolveFbo_;
    }
    // Leaves the window's framebuffer bound, so BindScene must follow before the scene is drawn.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BindScene() const { gl::BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_); }

void RenderTarget::Resolve() const {
    if (sceneFbo_ == resolveFbo_) return;
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // GL requires equal rectangles when the source is multisampled, and nearest filtering whenever
    // depth is copied.
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                        GL_NEAREST);
}

void RenderTarget::BindResolved() const { gl::BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_); }

void RenderTarget::BindDecal() const { gl::BindFramebuffer(GL_FRAMEBUFFER, decalFbo_); }

void RenderTarget::Present(int windowWidth, int windowHeight) const {
    if (!resolveFbo_) return;
    // A scissor box would clip the blit; the test stays off afterwards.
    gl::Disable(GL_SCISSOR_TEST);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, windowWidth, windowHeight);
    const bool same = windowWidth == width_ && windowHeight == height_;
    // Equal sizes copy pixel for pixel; otherwise the picture is stretched to fill the window,
    // whatever its aspect ratio.
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                        same ? GL_NEAREST : GL_LINEAR);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::ReadPixels() const {
    if (!resolveFbo_) return {};
    Image image(width_, height_);
    std::vector<std::uint8_t> raw(image.Pixels().size());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    gl::ReadBuffer(GL_COLOR_ATTACHMENT0);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first, so rows are copied in reverse: with height 3, image row 0
    // comes from raw row 2.
    const std::size_t row = static_cast<std::size_t>(width_) * 4u;
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.Pixels().data() + static_cast<std::size_t>(y) * row,
                    raw.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
    // A screenshot is opaque.
    for (std::size_t i = 3; i < image.Pixels().size(); i += 4) image.Pixels()[i] = 255;
    return image;
}

}  // namespace engine
