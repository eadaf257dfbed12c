#pragma once
#include "engine/render/Material.h"
#include "masterdata/MaterialRef.h"

// The render materials of the ball catalogue: one shared material per catalogue entry, made on first use.
class BallMaterialLibrary {
public:
    static engine::MaterialPtr Get(const MaterialRef& ref);
};
