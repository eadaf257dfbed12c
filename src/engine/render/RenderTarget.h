#pragma once
#include "engine/render/Image.h"

namespace engine {

// The renderer's off-screen target: the scene buffer (multisampled, or the resolve buffer itself when
// multisampling is off or unavailable), the resolve buffer with colour and depth textures, and the decal
// buffer with the resolved colour only, so shadows can read the depth while they darken the colour.
class RenderTarget {
public:
    explicit RenderTarget(int samples) : samples_(samples) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes the buffers at that size in pixels, unless they already have it.
    void Ensure(int width, int height);
    bool Ready() const { return resolveFbo_ != 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void BindScene() const;
    // Copies the scene buffer's colour and depth into the resolve buffer (nothing when they are one).
    void Resolve() const;
    void BindResolved() const;
    void BindDecal() const;
    unsigned ResolvedDepth() const { return resolveDepth_; }

    // Copies the resolved colour to the window's framebuffer, scaled to its size.
    void Present(int windowWidth, int windowHeight) const;
    // The resolved colour, rows from the top, opaque.
    Image ReadPixels() const;

private:
    void Release();

    int samples_;
    int width_ = 0, height_ = 0;
    unsigned sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    unsigned decalFbo_ = 0;
};

}  // namespace engine
