/*
 * Packs pictures left to right on shelves inside one square image, and opens a new shelf past the
 * tallest picture of the last one when a row runs out. Add copies the pixels premultiplied,
 * records where they lie and raises the version.
 */
#include "engine/uikit/UiSpriteAtlas.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

UiSpriteAtlas& UiSpriteAtlas::Shared() {
    static UiSpriteAtlas atlas;
    return atlas;
}

UiSpriteAtlas::UiSpriteAtlas() : image_(kSize, kSize) {
    // One opaque white texel at the corner, for anything that wants a plain colour from the atlas.
    for (int i = 0; i < 4; ++i) image_.Pixels()[static_cast<std::size_t>(i)] = 255;
}

const UiSprite* UiSpriteAtlas::Add(const Image& picture) {
    const int w = picture.Width(), h = picture.Height();
    if (picture.Empty()) return nullptr;
    constexpr int kGap = 2;  // keeps neighbours out of each other's filtering
    // With the cursor at 1950, a picture 100 wide would end at 2052 with its gap, past 2048, so it
    // starts a new shelf.
    if (shelfX_ + w + kGap > kSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + kGap;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kGap > kSize || w + kGap > kSize) {
        Log::Error("UI sprite atlas is full; the picture is not drawn");
        return nullptr;
    }
    const auto& src = picture.Pixels();
    auto& dst = image_.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t s = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u;
            const std::size_t d = (static_cast<std::size_t>(shelfY_ + y) * kSize + static_cast<std::size_t>(shelfX_ + x)) * 4u;
            const unsigned a = src[s + 3];
            // Adding 127 before the division rounds to the nearest value: colour 100 at alpha 129
            // gives 51, where plain division would give 50.
            for (int k = 0; k < 3; ++k) dst[d + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((src[s + static_cast<std::size_t>(k)] * a + 127) / 255);
            dst[d + 3] = static_cast<std::uint8_t>(a);
        }
    UiSprite sprite;
    const float inv = 1.0f / static_cast<float>(kSize);
    // Half a texel inside the picture's edge, so filtering never reads a neighbour.
    sprite.uvMin = (glm::vec2(static_cast<float>(shelfX_), static_cast<float>(shelfY_)) + 0.5f) * inv;
    sprite.uvMax = (glm::vec2(static_cast<float>(shelfX_ + w), static_cast<float>(shelfY_ + h)) - 0.5f) * inv;
    sprite.pixelSize = glm::ivec2(w, h);
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    ++version_;
    sprites_.push_back(sprite);
    // The deque only grows at its end, which leaves pointers handed out earlier valid.
    return &sprites_.back();
}

}  // namespace engine
