#pragma once
#include "engine/render/CameraView.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A perspective camera at its object's world pose, looking along the object's forward (+z).
// The one the game is drawn through is Main(): the first active camera whose object is tagged
// "MainCamera", or else the first active camera.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    ~Camera() override;

    static Camera* Main();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    glm::vec4 backgroundColor() const { return background_; }
    void SetBackgroundColor(glm::vec4 color) { background_ = color; }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        near_ = nearPlane;
        far_ = farPlane;
    }

    // This camera as the renderer sees it.
    CameraView View() const;
    // Screen points are pixels of Screen, origin bottom-left, y up; z is the distance in front.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    glm::vec4 background_{0.55f, 0.78f, 0.95f, 1.0f};
    float near_ = 0.3f;
    float far_ = 1000.0f;
};

}  // namespace engine
