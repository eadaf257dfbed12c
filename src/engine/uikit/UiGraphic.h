#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/uikit/UiArea.h"

namespace engine {

struct UiBatch;
class UiRect;

// Something the UI pass draws in its element's rectangle, with a colour (straight alpha).
// `raycastTarget` makes it catch the pointer (buttons, panels); a disabled graphic is not drawn and
// catches nothing.
class UiGraphic : public Component {
public:
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool raycastTarget = true;

    UiRect* rectTransform() const;

    // Adds this graphic's quads. `world` maps the element's local space to screen pixels, `area` is
    // its rectangle there, `tint` multiplies every colour (group alpha, the disabled look).
    virtual void Emit(UiBatch& batch, const glm::mat4& world, const UiArea& area, glm::vec4 tint) = 0;

protected:
    glm::vec4 color_{1.0f};
};

}  // namespace engine
