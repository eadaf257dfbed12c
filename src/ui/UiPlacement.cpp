/*
 * Places interface pieces by a parent's corner and makes plain icons and soft shadows. Icon and
 * Shadow leave positioning to the caller, who can pass their rect to FromCorner.
 */
#include "ui/UiPlacement.h"

#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"

namespace uiplace {

engine::UiRect& FromCorner(engine::UiRect& r, glm::vec2 corner, glm::vec2 at, glm::vec2 size) {
    r.SetAnchors(corner, corner);
    // The pivot is the same corner as the anchor, so `at` is the gap between the two corners
    // whatever the size. For top-left (0, 1), an `at` of (24, 10) becomes (24, -10), as y points
    // up.
    r.SetPivot(corner);
    r.SetSizeDelta(size);
    // Inwards: right of a left corner, left of a right one; up from a bottom corner, down from a top one.
    const glm::vec2 inward(corner.x > 0.5f ? -1.0f : 1.0f, corner.y > 0.5f ? -1.0f : 1.0f);
    r.SetAnchoredPosition(at * inward);
    return r;
}

engine::UiImage& Icon(engine::SceneObject& parent, const std::string& name, float size, engine::UiIcon icon) {
    engine::UiImage& image = engine::UiFactory::Image(parent, name, glm::vec2(size), glm::vec4(1.0f));
    image.sprite = engine::UiIcons::Get(icon);
    image.raycastTarget = false;
    return image;
}

engine::UiImage& Shadow(engine::SceneObject& parent, const std::string& name, glm::vec2 size, engine::UiShape shape,
                        float radius) {
    // Create it before its shape, or it draws over it.
    engine::UiImage& shadow = engine::UiFactory::Image(parent, name, size, glm::vec4(0.0f, 0.0f, 0.0f, 0.22f));
    shadow.shape = shape;
    shadow.cornerRadius = radius;
    shadow.softness = 7.0f;
    shadow.raycastTarget = false;
    return shadow;
}

}  // namespace uiplace
