#pragma once
#include <glm/glm.hpp>

namespace engine {

// A picture in the shared sprite atlas (see UiSpriteAtlas): where it lies and its size in pixels.
struct UiSprite {
    glm::vec2 uvMin{0.0f};  // atlas uv, y down
    glm::vec2 uvMax{0.0f};
    glm::ivec2 pixelSize{0};
    float aspect() const { return pixelSize.y > 0 ? static_cast<float>(pixelSize.x) / static_cast<float>(pixelSize.y) : 1.0f; }
};

}  // namespace engine
