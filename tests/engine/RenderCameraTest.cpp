/*
 * Checks the camera's projection both ways on plain CameraView values, with no window or renderer.
 * WorldToScreen is first pinned to points worked out by hand. Other tests then feed its result
 * back through ScreenToWorld or ScreenPointToRay and expect the starting point again. An error
 * made alike in both directions would pass such a round trip, so the fixed values have to stay.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr glm::vec2 kViewport(540.0f, 960.0f);

CameraView LookingAt(glm::vec3 eye, glm::vec3 target, float fov = 60.0f) {
    CameraView c;
    c.position = eye;
    c.rotation = CameraView::LookRotation(eye, target);
    c.fieldOfView = fov;
    return c;
}

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Identity camera at the origin: looks along +z, x to the right, y up; origin of the screen at the
// bottom-left.
TEST(RenderCameraTest, WorldToScreenAxes) {
    CameraView c;
    c.fieldOfView = 90.0f;  // tan(45°) = 1: at depth d the view spans ±d vertically
    // 540 / 960 = 0.5625, so at depth 5 the half width is 5 * 0.5625 = 2.8125, which lands on x =
    // 540. The last case sits halfway to the left and top edges: x = 270 - 135, y = 480 + 240.
    const float aspect = kViewport.x / kViewport.y;
    const struct {
        glm::vec3 world;
        glm::vec3 screen;
    } cases[] = {
        {{0, 0, 5}, {270, 480, 5}},
        {{0, 5, 5}, {270, 960, 5}},
        {{0, -5, 5}, {270, 0, 5}},
        {{5 * aspect, 0, 5}, {540, 480, 5}},
        {{-2.5f * aspect, 2.5f, 5}, {135, 720, 5}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.world.x + 10 * k.world.y);
        ExpectNear(c.WorldToScreen(k.world, kViewport), k.screen, 1e-3f);
    }
    EXPECT_LT(c.WorldToScreen({0, 0, -3}, kViewport).z, 0.0f) << "behind the camera";
}

TEST(RenderCameraTest, ScreenToWorldInvertsWorldToScreen) {
    const CameraView c = LookingAt({3, 12, -10}, {0, 0, 2}, 45.0f);
    const glm::vec3 points[] = {{0, 0, 2}, {1.5f, -0.5f, 4}, {-3, 2, -1}, {0.2f, 0.3f, 7}};
    for (const glm::vec3& p : points) {
        const glm::vec3 s = c.WorldToScreen(p, kViewport);
        EXPECT_GT(s.z, 0.0f);
        ExpectNear(c.ScreenToWorld(s, kViewport), p, 1e-3f);
    }
}

TEST(RenderCameraTest, RayThroughScreenPointHitsTheProjectedPoint) {
    const CameraView c = LookingAt({0, 10, -10}, {0, 0, 0}, 50.0f);
    const glm::vec3 target(1.0f, 0.5f, 2.0f);
    const glm::vec3 s = c.WorldToScreen(target, kViewport);
    const Ray ray = c.ScreenPointToRay(glm::vec2(s), kViewport);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The direction has unit length, so this is the distance along the ray to its point nearest
    // the target. That point equals the target only if the ray passes through it.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.At(along), target, 1e-3f);
    // The centre of the screen looks straight ahead.
    const Ray centre = c.ScreenPointToRay(kViewport * 0.5f, kViewport);
    ExpectNear(centre.direction, c.Forward(), 1e-5f);
}

TEST(RenderCameraTest, LookRotationFacesTheTarget) {
    const struct {
        // The last pair looks straight down, where the view direction is parallel to world up and
        // a cross product of the two is zero.
        glm::vec3 eye, target;
    } cases[] = {{{0, 0, 0}, {0, 0, 1}}, {{0, 5, -5}, {0, 0, 0}}, {{2, 1, 3}, {-1, 0, 0}}, {{0, 10, 0}, {0, 0, 0}}};
    for (const auto& k : cases) {
        const glm::quat q = CameraView::LookRotation(k.eye, k.target);
        ExpectNear(q * glm::vec3(0, 0, 1), glm::normalize(k.target - k.eye), 1e-5f);
    }
    // Level view: the screen's right is world +x when looking along +z (left-handed world).
    ExpectNear(CameraView::LookRotation({0, 0, 0}, {0, 0, 1}) * glm::vec3(1, 0, 0), {1, 0, 0}, 1e-6f);
}

TEST(RenderCameraTest, NarrowerFieldOfViewMagnifies) {
    CameraView wide = LookingAt({0, 0, -10}, {0, 0, 0}, 60.0f);
    CameraView narrow = wide;
    narrow.fieldOfView = 30.0f;
    const glm::vec3 p(1, 1, 0);
    const glm::vec2 centre = kViewport * 0.5f;
    // Offset from the centre goes with 1 / tan(fov / 2): about 1.73 at 60 degrees and 3.73 at 30.
    EXPECT_GT(glm::length(glm::vec2(narrow.WorldToScreen(p, kViewport)) - centre),
              glm::length(glm::vec2(wide.WorldToScreen(p, kViewport)) - centre));
}

}  // namespace
}  // namespace engine
