/*
 * Rasterises shapes from signed distances. A named shape supplies a distance function and a
 * bounding box to Shape, which visits pixel centres through Each, turns distance into coverage and
 * mixes the colour in with Blend. Erase walks the same way but only lowers alpha. Later calls work
 * on what earlier ones left, so their order decides the picture.
 */
#include "engine/uikit/UiSpritePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec4 UiSpritePainter::Fill::At(float y) const {
    if (y1 == y0) return top;
    // With y0 at 0.2 and y1 at 0.6, a height of 0.3 gives 0.25: a quarter of the top colour and
    // three quarters of the bottom one. Heights outside the span keep the end colours.
    const float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
    return bottom + (top - bottom) * t;
}

// The image is sized from size_, which must therefore stay declared before it in the class.
UiSpritePainter::UiSpritePainter(int size) : size_(size > 0 ? size : 1), image_(size_, size_) {}

void UiSpritePainter::Blend(int x, int y, glm::vec4 color, float coverage) {
    if (coverage <= 0.0f) return;
    // Rows are stored from the top while y counts from the bottom: in a picture of 64, y 0 is row
    // 63.
    const std::size_t i = (static_cast<std::size_t>(size_ - 1 - y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)) * 4u;
    auto& px = image_.Pixels();
    const glm::vec4 dst = glm::vec4(px[i], px[i + 1], px[i + 2], px[i + 3]) / 255.0f;
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    const float outA = a + dst.a * (1.0f - a);
    glm::vec3 rgb(0.0f);
    // Colours are weighted by their alpha and divided by the result, as the picture holds straight
    // alpha. Half-opaque white over opaque black gives mid grey at alpha 1. A fully clear result
    // stays black instead of dividing by zero.
    if (outA > 0.0f) rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
    const glm::vec4 out(glm::clamp(rgb, 0.0f, 1.0f), outA);
    for (int k = 0; k < 4; ++k) px[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::lround(out[k] * 255.0f));
}

void UiSpritePainter::Each(glm::vec2 boxMin, glm::vec2 boxMax, const std::function<void(int, int, glm::vec2)>& fn) {
    const float s = static_cast<float>(size_);
    // The margin of two pixels leaves room for the soft edge outside the box. Limiting the range
    // to the picture keeps the pixel index valid, as Blend and Erase do not check it.
    const int x0 = std::max(0, static_cast<int>(std::floor(boxMin.x * s)) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(boxMin.y * s)) - 2);
    const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(boxMax.x * s)) + 2);
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(boxMax.y * s)) + 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            fn(x, y, glm::vec2((static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s));
}

void UiSpritePainter::Shape(const Distance& distance, glm::vec2 boxMin, glm::vec2 boxMax, const Fill& fill) {
    const float s = static_cast<float>(size_);
    Each(boxMin, boxMax, [&](int x, int y, glm::vec2 p) {
        // Distance is turned into pixels here. An edge through the pixel's centre gives 0.5, a
        // quarter pixel inside gives 0.75, and half a pixel either way gives full or no coverage.
        const float coverage = std::clamp(0.5f - distance(p) * s, 0.0f, 1.0f);
        Blend(x, y, fill.At(p.y), coverage);
    });
}

void UiSpritePainter::Erase(const Distance& distance, glm::vec2 boxMin, glm::vec2 boxMax) {
    const float s = static_cast<float>(size_);
    auto& px = image_.Pixels();
    Each(boxMin, boxMax, [&](int x, int y, glm::vec2 p) {
        const float coverage = std::clamp(0.5f - distance(p) * s, 0.0f, 1.0f);
        const std::size_t i = (static_cast<std::size_t>(size_ - 1 - y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)) * 4u + 3u;
        // The colour bytes stay as they are; two erasures of half coverage leave about a quarter
        // of the alpha.
        px[i] = static_cast<std::uint8_t>(std::lround(static_cast<float>(px[i]) * (1.0f - coverage)));
    });
}

float UiSpritePainter::CircleDistance(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

float UiSpritePainter::RoundRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float r) {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // A radius above half the shorter side is cut to that half, which makes the short ends full
    // half circles.
    r = std::min(r, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
    // The first term measures outside the inner box that the corner circles are centred on, the
    // second the depth inside it.
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float UiSpritePainter::SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of no length is measured as a point.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float UiSpritePainter::PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& pts) {
    // Too few corners count as far away, so nothing is covered.
    if (pts.size() < 3) return 1e9f;
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
        const glm::vec2 a = pts[i], b = pts[j];
        // An edge crossed by a ray to the right flips the state. Treating one end as open counts a
        // shared corner once and skips level edges, so the division never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

std::vector<glm::vec2> UiSpritePainter::StarPoints(glm::vec2 c, float outer, float inner, int points, float turn) {
    std::vector<glm::vec2> pts;
    const float pi = 3.14159265f;
    for (int i = 0; i < points * 2; ++i) {
        // Corners start straight up and alternate between the two radii: 5 tips make 10 corners,
        // 36 degrees apart.
        const float a = pi * 0.5f + turn * pi / 180.0f + static_cast<float>(i) * pi / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return pts;
}

void UiSpritePainter::Circle(glm::vec2 c, float r, const Fill& fill) {
    Shape([=](glm::vec2 p) { return CircleDistance(p, c, r); }, c - r, c + r, fill);
}

void UiSpritePainter::Ring(glm::vec2 c, float r, float w, const Fill& fill) {
    Shape([=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - w * 0.5f; }, c - r - w, c + r + w, fill);
}

void UiSpritePainter::Ellipse(glm::vec2 c, glm::vec2 radii, const Fill& fill) {
    // Scaled circle distance: exact enough for edges of a few pixels.
    const float k = std::min(radii.x, radii.y);
    // Measured on a unit circle, then scaled by the shorter radius to return to picture shares.
    Shape([=](glm::vec2 p) { return (glm::length((p - c) / radii) - 1.0f) * k; }, c - radii, c + radii, fill);
}

void UiSpritePainter::RoundRect(glm::vec2 min, glm::vec2 max, float r, const Fill& fill) {
    Shape([=](glm::vec2 p) { return RoundRectDistance(p, min, max, r); }, min, max, fill);
}

void UiSpritePainter::Polygon(const std::vector<glm::vec2>& pts, const Fill& fill, float round) {
    if (pts.size() < 3) return;
    glm::vec2 lo = pts[0], hi = pts[0];
    for (const glm::vec2 p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Subtracting from the distance pushes the edge outward, so the box grows by the same amount.
    Shape([pts, round](glm::vec2 p) { return PolygonDistance(p, pts) - round; }, lo - round, hi + round, fill);
}

void UiSpritePainter::Line(glm::vec2 a, glm::vec2 b, float w, const Fill& fill) {
    const float r = w * 0.5f;
    Shape([=](glm::vec2 p) { return SegmentDistance(p, a, b) - r; }, glm::min(a, b) - r, glm::max(a, b) + r, fill);
}

void UiSpritePainter::Star(glm::vec2 c, float outer, float inner, int points, const Fill& fill, float round, float turn) {
    Polygon(StarPoints(c, outer, inner, points, turn), fill, round);
}

}  // namespace engine
