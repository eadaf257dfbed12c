#pragma once
#include <limits>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle by its lower-left and upper-right corners.
struct UiArea {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges included.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Whether the two share more than an edge.
    bool Overlaps(const UiArea& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }

    // An area that holds nothing yet, grown by Include to the bounds of points.
    static UiArea Nothing() {
        return {glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    }
    void Include(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

}  // namespace engine
