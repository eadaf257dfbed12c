#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/uikit/UiRect.h"

namespace engine {

// The root of a screen-space UI tree. It scales a reference resolution to the screen, so a layout made
// for 1080x1920 keeps its proportions at 540x960. Its own rectangle is the screen in reference units,
// placed so that world positions in the tree are screen pixels. Canvases draw by `sortOrder` (lower
// first), and in the order they were enabled among equals.
class UiCanvas : public UiRect {
public:
    enum class ScaleMode {
        // The geometric blend of the width and height ratios, as `match` says: 0 width only, 1 height only.
        Match,
        // The smaller ratio: the whole reference rectangle stays on screen, and a screen of another shape
        // adds room along one side only.
        Expand,
    };

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScaleMode scaleMode = ScaleMode::Match;
    float match = 0.5f;
    int sortOrder = 0;

    // Reference units to pixels.
    float scaleFactor() const;
    glm::vec2 size() const override;

    // Puts the canvas over the screen and re-lays its tree out.
    void SyncTree() override;

    // Enabled canvases in drawing order.
    static std::vector<UiCanvas*> Active();
    // Lays every enabled canvas out (before drawing and before pointer tests).
    static void LayoutAll();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void Apply();
    static std::vector<Ref<UiCanvas>>& Registry();
};

}  // namespace engine
