#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct UiBatch;

// Draws a UI batch with OpenGL in one instanced draw call over whatever is in the bound framebuffer
// (after the 3D pass): shapes by distance field, sprites from the shared sprite atlas, glyphs from
// the two font atlases. Needs a current GL 3.3 core (or GLES 3.0) context with the entry points of
// engine/render/Gl.h loaded.
class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> Create(std::string* error = nullptr);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws into the bound framebuffer, whose size in pixels is given.
    void Draw(const UiBatch& batch, int width, int height);

    int lastDrawCalls() const { return drawCalls_; }

private:
    UiRenderer() = default;
    bool Init(std::string* error);
    void UploadTextures();

    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned instances_ = 0;
    std::size_t capacity_ = 0;
    unsigned spriteTexture_ = 0;
    unsigned fontTexture_[2] = {0, 0};
    std::uint64_t spriteVersion_ = ~0ull;
    std::uint64_t fontVersion_[2] = {~0ull, ~0ull};
    int uScreen_ = -1;
    int drawCalls_ = 0;
};

}  // namespace engine
