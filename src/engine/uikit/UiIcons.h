#pragma once
#include "engine/render/Image.h"
#include "engine/uikit/UiIcon.h"
#include "engine/uikit/UiSprite.h"

namespace engine {

// The UI's icons, painted by code on first use and kept in the shared sprite atlas.
class UiIcons {
public:
    static constexpr int kPixels = 160;

    static const UiSprite* Get(UiIcon icon);
    // Paints one icon into a fresh straight-alpha picture.
    static Image Paint(UiIcon icon, int pixels = kPixels);
};

}  // namespace engine
