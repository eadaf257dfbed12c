#pragma once
#include "engine/render/GlSetup.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

// Draws the frame's texts in the world from the default fonts' distance-field atlases, with their
// outlines: far texts first, one draw per font.
class TextDrawer {
public:
    TextDrawer() = default;
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    bool Init(std::string* error);
    void Draw(const RenderFrame& frame, const glm::mat4& viewProj, RenderStats& stats);

private:
    struct FontTexture {
        unsigned texture = 0;
        std::uint64_t version = ~0ull;
    };

    // The font's atlas texture, uploaded again whenever the atlas has grown.
    unsigned FontTextureFor(Font& font);

    ShaderProgram program_;
    glsetup::InstancedQuad quad_;
    std::unordered_map<const Font*, FontTexture> fontTextures_;
    std::vector<float> instanceData_;  // scratch kept between frames
};

}  // namespace engine
