#pragma once
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/uikit/UiSprite.h"

// The shop picture of a ball design: three balls in the design's materials for generators 1 to 3 (the first in
// front), lit as the play field lights its balls, with the stripes, metal and glow of the materials. Painted
// by code once per design and kept in the shared sprite atlas.
class BallDesignPicture {
public:
    static constexpr int kPixels = 192;

    // The picture of design `_design` of the material catalogue; none without master data or materials.
    static const engine::UiSprite* Of(int _design);
    // Paints balls in these materials (front ball first, at most three) into a fresh straight-alpha picture.
    static engine::Image Paint(const std::vector<engine::MaterialPtr>& materials, int pixels = kPixels);
};
