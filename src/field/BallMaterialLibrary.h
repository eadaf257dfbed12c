#pragma once
#include "engine/render/Material.h"
#include "masterdata/MaterialRef.h"

// The render materials of the ball catalogue: one shared material per catalogue entry, made on first use, its
// colour and look (stripes, metal, glow) taken from the entry at every call.
class BallMaterialLibrary {
public:
    static engine::MaterialPtr Get(const MaterialRef& ref);
};
