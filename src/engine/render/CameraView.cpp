/*
 * Maps points between world space and viewport pixels, and builds the matching view and projection
 * matrices. WorldToScreen and ScreenToWorld skip the matrices and share the aspect and half-angle
 * helpers, so they undo each other for a non-zero depth and a viewport of positive size.
 * ScreenPointToRay builds on ScreenToWorld.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// A viewport of zero height gives 1, which avoids a division by zero.
float Aspect(glm::vec2 viewport) { return viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f; }
// The clamp keeps the tangent above zero and finite; Projection clamps alike, so both agree. 90
// degrees gives 1.
float TanHalfFov(float fieldOfView) {
    return std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
}
}  // namespace

glm::mat4 CameraView::View() const {
    // The inverse of the camera's placement: move the eye to the origin first, then undo the
    // rotation. The conjugate is the inverse only for a unit quaternion, hence the normalize.
    return glm::mat4_cast(glm::conjugate(glm::normalize(rotation))) * glm::translate(glm::mat4(1.0f), -position);
}

glm::mat4 CameraView::Projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect, nearPlane, farPlane);
}

glm::mat4 CameraView::ViewProjection(glm::vec2 viewport) const { return Projection(Aspect(viewport)) * View(); }

glm::vec3 CameraView::WorldToScreen(glm::vec3 world, glm::vec2 viewport) const {
    // Camera space by hand: the depth stays meaningful behind the camera too.
    const glm::vec3 local = glm::conjugate(glm::normalize(rotation)) * (world - position);
    const float depth = local.z;
    const float t = TanHalfFov(fieldOfView);
    const float aspect = Aspect(viewport);
    // Behind the camera the projected point mirrors, as with any perspective division.
    const float d = depth != 0.0f ? depth : 1e-6f;
    const float ndcX = local.x / (d * t * aspect);
    const float ndcY = local.y / (d * t);
    // With a 90 degree field, a 1280 x 720 viewport and local (0, 5, 10), ndcY is 0.5 and the
    // result is (640, 540, 10).
    return {(ndcX * 0.5f + 0.5f) * viewport.x, (ndcY * 0.5f + 0.5f) * viewport.y, depth};
}

glm::vec3 CameraView::ScreenToWorld(glm::vec3 screen, glm::vec2 viewport) const {
    const float t = TanHalfFov(fieldOfView);
    const float aspect = Aspect(viewport);
    const float ndcX = viewport.x > 0.0f ? screen.x / viewport.x * 2.0f - 1.0f : 0.0f;
    const float ndcY = viewport.y > 0.0f ? screen.y / viewport.y * 2.0f - 1.0f : 0.0f;
    const glm::vec3 local(ndcX * t * aspect * screen.z, ndcY * t * screen.z, screen.z);
    return position + glm::normalize(rotation) * local;
}

Ray CameraView::ScreenPointToRay(glm::vec2 screen, glm::vec2 viewport) const {
    // Any positive depth gives the same direction; 1 is enough.
    const glm::vec3 far = ScreenToWorld(glm::vec3(screen, 1.0f), viewport);
    return Ray{position, glm::normalize(far - position)};
}

glm::quat CameraView::LookRotation(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
    glm::vec3 forward = target - eye;
    // Target and eye coincide, so there is no direction to normalize; the identity looks along +z.
    if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    forward = glm::normalize(forward);
    // Within about 0.8 degrees of `up` the cross product nearly vanishes, so +z takes over as the
    // up vector.
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::quatLookAtLH(forward, up);
}

}  // namespace engine
