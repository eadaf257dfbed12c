#pragma once
#include <cstdint>
#include <deque>

#include "engine/render/Image.h"
#include "engine/uikit/UiSprite.h"

namespace engine {

// One RGBA picture holding every sprite of the UI (pictures drawn by code), premultiplied by alpha
// so that filtering leaves no dark fringes. Sprites are packed on shelves and never move; the
// drawer uploads the picture again when `version` changes.
class UiSpriteAtlas {
public:
    static constexpr int kSize = 2048;

    static UiSpriteAtlas& Shared();

    // Copies a straight-alpha picture in; null (with an error line) when the atlas is full.
    const UiSprite* Add(const Image& picture);

    const Image& image() const { return image_; }
    std::uint64_t version() const { return version_; }

    UiSpriteAtlas();

private:
    Image image_;
    std::deque<UiSprite> sprites_;  // stable addresses
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
