#pragma once
#include <vector>

#include "engine/uikit/UiQuad.h"

namespace engine {

// The quads of one UI frame in drawing order (built without a GPU; the drawer uploads them).
struct UiBatch {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace engine
