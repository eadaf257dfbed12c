#pragma once
#include "engine/uikit/UiBatch.h"

namespace engine {

class SceneObject;

// Builds the UI frame: lays every enabled canvas out, then walks each tree in drawing order
// (canvases by sort order, parents before children, siblings in order) and collects the quads of
// every enabled graphic of an active element, faded by the group alphas above it. Needs no GPU.
// Paint starts a frame of the fonts' sized glyphs (Font::BeginFrame).
class UiPainter {
public:
    static void Paint(UiBatch& batch);
    // One tree, as Paint walks it (the canvas's layout is left as it is).
    static void PaintTree(SceneObject& root, UiBatch& batch);
};

}  // namespace engine
