#pragma once
#include "engine/scene/Scene.h"

class DebugCanvas;

// The debug menu on a canvas of its own over the game's screens: a toggle button at the left edge, and the
// panel of its buttons (hidden at the start).
DebugCanvas& BuildDebugCanvas(engine::Scene& scene);
