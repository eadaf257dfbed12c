#pragma once
// The rectangle a UI element covers on screen, in pixels, for layout checks.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiRect.h"

struct ScreenBox {
    glm::vec2 min{0.0f}, max{0.0f};
    std::string name;

    explicit ScreenBox(const engine::UiRect& r) : name(r.object().name()) {
        const auto c = r.WorldCorners();
        min = max = glm::vec2(c[0]);
        for (const auto& p : c) {
            min = glm::min(min, glm::vec2(p));
            max = glm::max(max, glm::vec2(p));
        }
    }
    explicit ScreenBox(const engine::SceneObject& o) : ScreenBox(*o.GetComponent<engine::UiRect>()) {}

    glm::vec2 size() const { return max - min; }
    // The point at that share of the box from its lower-left corner.
    glm::vec2 At(glm::vec2 share) const { return min + (max - min) * share; }
    bool Overlaps(const ScreenBox& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};
