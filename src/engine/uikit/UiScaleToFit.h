#pragma once
#include "engine/uikit/UiRect.h"

namespace engine {

// A rectangle that keeps its size in its own units and scales itself down, keeping its proportions, until
// it fits inside its parent's rectangle; it never grows above scale 1. It scales about its pivot, so one
// placed at its parent's centre stays centred and one placed at an edge keeps to that edge. The canvas lays
// its tree out before every frame is drawn, so the fit follows a window that changes size.
class UiScaleToFit : public UiRect {
public:
    // The scale at which the rectangle fits its parent now.
    float FitScale() const;

    void SyncTree() override;
};

}  // namespace engine
