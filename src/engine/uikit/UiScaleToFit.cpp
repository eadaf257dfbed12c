/*
 * Shrinks a rectangle by one factor on x and y, the smaller of the two room-to-size ratios:
 * 200x100 in a room of 100x80 gets 0.5.
 */
#include "engine/uikit/UiScaleToFit.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float UiScaleToFit::FitScale() const {
    const UiRect* parent = parentRect();
    const glm::vec2 room = parent ? parent->size() : Screen::size();
    const glm::vec2 own = size();
    float scale = 1.0f;
    // An axis without size sets no limit, which also avoids dividing by zero.
    if (own.x > 0.0f) scale = std::min(scale, room.x / own.x);
    if (own.y > 0.0f) scale = std::min(scale, room.y / own.y);
    return std::max(scale, 0.0f);
}

void UiScaleToFit::SyncTree() {
    const float s = FitScale();
    const glm::vec3 scale(s, s, 1.0f);
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
    UiRect::SyncTree();
}

}  // namespace engine
