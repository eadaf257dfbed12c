/*
 * Turns an image component into at most one quad of the batch. Emit fits the rectangle to the
 * sprite's proportions, carries three corners through the world matrix to get the quad's origin
 * and axes, then fills either the sprite fields or the shape fields. SetFillAmount guards the
 * share that Emit passes on.
 */
#include "engine/uikit/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/uikit/UiBatch.h"

namespace engine {

void UiImage::SetFillAmount(float amount) {
    // A NaN passes through std::clamp unchanged because its comparisons are false, so it is turned
    // into 0 first.
    if (std::isnan(amount)) amount = 0.0f;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::Emit(UiBatch& batch, const glm::mat4& world, const UiArea& areaIn, glm::vec4 tint) {
    UiArea area = areaIn;
    if (sprite && preserveAspect && area.height() > 0.0f && area.width() > 0.0f) {
        const float aspect = sprite->aspect();
        const glm::vec2 c = area.center();
        glm::vec2 half = area.size() * 0.5f;
        // For a 200 by 100 rectangle and an aspect of 1, 100 / 50 = 2 exceeds 1, so half.x becomes
        // 50 and the sprite covers 100 by 100 around the same centre.
        if (half.x / half.y > aspect)
            half.x = half.y * aspect;
        else
            half.y = half.x / aspect;
        area.min = c - half;
        area.max = c + half;
    }
    const glm::vec4 o = world * glm::vec4(area.min, 0.0f, 1.0f);
    const glm::vec4 ox = world * glm::vec4(area.max.x, area.min.y, 0.0f, 1.0f);
    const glm::vec4 oy = world * glm::vec4(area.min.x, area.max.y, 0.0f, 1.0f);
    UiQuad q;
    q.origin = glm::vec2(o);
    q.axisX = glm::vec2(ox - o);
    q.axisY = glm::vec2(oy - o);
    // Local units to pixels, from the smaller of the two axis scales.
    const float sx = area.width() > 0.0f ? glm::length(q.axisX) / area.width() : 0.0f;
    const float sy = area.height() > 0.0f ? glm::length(q.axisY) / area.height() : 0.0f;
    const float pixels = std::min(sx, sy);
    const glm::vec4 c = color_ * tint;
    q.colorTop = c;
    q.colorBottom = c * gradientBottom;
    if (sprite) {
        q.kind = static_cast<float>(UiQuadKind::Sprite);
        q.uvMin = sprite->uvMin;
        q.uvMax = sprite->uvMax;
    } else {
        q.kind = static_cast<float>(UiQuadKind::Shape);
        q.shape = static_cast<float>(shape);
        q.cornerRadius = shape == UiShape::RoundedRect ? cornerRadius * pixels : 0.0f;
        q.borderWidth = borderWidth * pixels;
        q.borderColor = borderColor * tint;
    }
    q.softness = softness * pixels;
    q.fillMethod = static_cast<float>(fillMethod);
    q.fillAmount = fillAmount_;
    q.fillOrigin = static_cast<float>(fillOrigin);
    q.fillClockwise = fillClockwise ? 1.0f : 0.0f;
    // An empty fill adds no quad at all. Without a fill method the amount is ignored, so an amount
    // of 0 still draws.
    if (fillMethod != UiFillMethod::None && fillAmount_ <= 0.0f) return;
    batch.quads.push_back(q);
}

}  // namespace engine
