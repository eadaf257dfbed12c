#pragma once
#include "engine/uikit/UiFillMethod.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiShape.h"
#include "engine/uikit/UiSprite.h"

namespace engine {

// A flat shape or a sprite filling its rectangle. Shapes are drawn by distance field (crisp edges
// at any size), with an optional border and a top-to-bottom gradient. A fill method shows only
// `fillAmount` of the image (gauges, timers); the enabled flag hides it.
class UiImage : public UiGraphic {
public:
    // A sprite of the atlas, or none for a flat shape of the colour.
    const UiSprite* sprite = nullptr;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = true;

    UiShape shape = UiShape::Rect;
    float cornerRadius = 0.0f;  // local units, RoundedRect
    float borderWidth = 0.0f;   // local units, inside the edge
    glm::vec4 borderColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Multiplies the colour at the bottom edge (white: no gradient).
    glm::vec4 gradientBottom{1.0f};
    // Blurs the edge by this many local units (soft shadows).
    float softness = 0.0f;

    UiFillMethod fillMethod = UiFillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    void Emit(UiBatch& batch, const glm::mat4& world, const UiArea& area, glm::vec4 tint) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
