#pragma once
#include <glm/glm.hpp>

namespace engine {

// The size of the screen the UI is laid out on, in pixels: the window's drawable size, set by the
// frame loop's owner each frame (tests set it themselves). Portrait phone size until told otherwise.
class UiScreen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static glm::vec2 Size() { return glm::vec2(static_cast<float>(width_), static_cast<float>(height_)); }
    // Sizes below one pixel count as one.
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

}  // namespace engine
