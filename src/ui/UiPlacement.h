#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiIcon.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiShape.h"

namespace engine {
class UiImage;
}

// Placement and small pieces the screen builders share (reference units, y up).
namespace uiplace {

// Places a child by one of its corners at the same corner of its parent, `at` measured inwards from it;
// `corner` is (0 or 1, 0 or 1): (0, 1) top-left, (1, 0) bottom-right.
engine::UiRect& FromCorner(engine::UiRect& r, glm::vec2 corner, glm::vec2 at, glm::vec2 size);
inline engine::UiRect& TopLeft(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {0, 1}, at, size); }
inline engine::UiRect& TopRight(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {1, 1}, at, size); }
inline engine::UiRect& BottomLeft(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {0, 0}, at, size); }
inline engine::UiRect& BottomRight(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {1, 0}, at, size); }

// A white icon sprite of `size` at its parent's centre that catches no pointer.
engine::UiImage& Icon(engine::SceneObject& parent, const std::string& name, float size, engine::UiIcon icon);
// A soft shadow for a shape of `size` (placed by the caller a little below the shape).
engine::UiImage& Shadow(engine::SceneObject& parent, const std::string& name, glm::vec2 size, engine::UiShape shape,
                        float radius);

}  // namespace uiplace
