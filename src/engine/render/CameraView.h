#pragma once
#include "engine/render/Ray.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A perspective camera in world space. The world is left-handed like the scene's transforms: the
// camera looks along its local +z with +y up and +x to the right of the screen.
//
// Screen points are in pixels of the viewport with the origin at the bottom-left corner, x to the
// right and y up; the z of a screen point is the distance in front of the camera along its view
// direction (negative behind it).
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 background{0.55f, 0.78f, 0.95f, 1.0f};

    glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 Right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    glm::mat4 ViewProjection(glm::vec2 viewport) const;

    glm::vec3 WorldToScreen(glm::vec3 world, glm::vec2 viewport) const;
    // Inverse of WorldToScreen: the point `screen.z` in front of the camera under the screen point.
    glm::vec3 ScreenToWorld(glm::vec3 screen, glm::vec2 viewport) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(glm::vec2 screen, glm::vec2 viewport) const;

    // Turns the camera at `eye` to look at `target` (world up +y).
    static glm::quat LookRotation(glm::vec3 eye, glm::vec3 target, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));
};

}  // namespace engine
