#pragma once
#include <glm/glm.hpp>

namespace engine {

// Size in pixels of what the game is drawn into (the window's framebuffer, or the off-screen
// target). Set by the render stage each frame; screen points are measured against it.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static glm::vec2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace engine
