#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

// Draws anti-aliased shapes into a square straight-alpha picture, for the UI's pictures made by
// code. Coordinates are shares of the picture: (0,0) lower-left, (1,1) upper-right.
class UiSpritePainter {
public:
    // A colour, or a vertical gradient from `top` at y1 to `bottom` at y0.
    struct Fill {
        Fill(glm::vec4 color) : top(color), bottom(color) {}  // NOLINT: a plain colour is a fill
        Fill(glm::vec4 top_, glm::vec4 bottom_, float y0_, float y1_) : top(top_), bottom(bottom_), y0(y0_), y1(y1_) {}
        glm::vec4 top, bottom;
        float y0 = 0.0f, y1 = 1.0f;
        glm::vec4 At(float y) const;
    };
    // Signed distance to a shape's edge, in picture shares (negative inside).
    using Distance = std::function<float(glm::vec2)>;

    explicit UiSpritePainter(int size);

    void Circle(glm::vec2 center, float radius, const Fill& fill);
    void Ring(glm::vec2 center, float radius, float width, const Fill& fill);
    void Ellipse(glm::vec2 center, glm::vec2 radii, const Fill& fill);
    void RoundRect(glm::vec2 min, glm::vec2 max, float radius, const Fill& fill);
    // Any simple polygon (even-odd), corners in order; `round` rounds it outward by that much.
    void Polygon(const std::vector<glm::vec2>& points, const Fill& fill, float round = 0.0f);
    // A stroke with round ends.
    void Line(glm::vec2 a, glm::vec2 b, float width, const Fill& fill);
    // A star with `points` tips, the first pointing up (turned by `turnDegrees`).
    void Star(glm::vec2 center, float outer, float inner, int points, const Fill& fill, float round = 0.0f,
              float turnDegrees = 0.0f);
    // Any shape by its distance, inside the box given.
    void Shape(const Distance& distance, glm::vec2 boxMin, glm::vec2 boxMax, const Fill& fill);
    // Removes what lies inside the shape (holes, the moon's bite).
    void Erase(const Distance& distance, glm::vec2 boxMin, glm::vec2 boxMax);

    // Distances, for Shape and Erase.
    static float CircleDistance(glm::vec2 p, glm::vec2 center, float radius);
    static float RoundRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
    static float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points);
    static float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);
    static std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner, int points, float turnDegrees);

    const Image& image() const { return image_; }

private:
    void Blend(int x, int y, glm::vec4 color, float coverage);
    void Each(glm::vec2 boxMin, glm::vec2 boxMax, const std::function<void(int, int, glm::vec2)>& fn);

    int size_;
    Image image_;
};

}  // namespace engine
