/*
 * Holds RGBA bytes in one row-by-row array, reads single colours out of it and saves it as a PNG
 * through stb.
 */
#include "engine/render/Image.h"

#include "engine/log/Log.h"

#include <stb_image_write.h>

namespace engine {

// A negative size counts as 0, so the byte count cannot wrap.
Image::Image(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0) {}

// Outside the picture the result is transparent black. With a width of 4, (1, 2) starts at byte (2
// * 4 + 1) * 4 = 36.
glm::vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

bool Image::WritePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("PNG not written (empty image): " + path);
        return false;
    }
    if (stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        Log::Error("PNG could not be written: " + path);
        return false;
    }
    return true;
}

}  // namespace engine
