#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Fades a whole subtree: every graphic below draws with the product of the group alphas above it.
// `interactable` off makes every control below non-interactable; `blocksRaycasts` off lets the
// pointer pass through the subtree.
class UiGroupAlpha : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
