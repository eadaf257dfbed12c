/*
 * Finds the UiRect that sits on the graphic's own object.
 */
#include "engine/uikit/UiGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiRect.h"

namespace engine {

UiRect* UiGraphic::rectTransform() const { return object().GetComponent<UiRect>(); }

}  // namespace engine
