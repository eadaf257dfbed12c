/*
 * Keeps enabled cameras in a shared registry, from which Main picks, and answers screen
 * conversions through a CameraView built afresh on each call, so they follow the current pose and
 * screen size.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Removed here too, so the registry is not left with a pointer to a destroyed camera.
Camera::~Camera() { RenderRegistry<Camera>::Remove(this); }
void Camera::OnEnable() { RenderRegistry<Camera>::Add(this); }
void Camera::OnDisable() { RenderRegistry<Camera>::Remove(this); }

Camera* Camera::Main() {
    const auto& all = RenderRegistry<Camera>::All();
    for (Camera* c : all)
        if (c->object().CompareTag(kMainTag)) return c;
    // No tagged camera: the first registered one serves, or null when there is none.
    return all.empty() ? nullptr : all.front();
}

CameraView Camera::View() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.fieldOfView = fieldOfView_;
    v.nearPlane = near_;
    v.farPlane = far_;
    v.background = background_;
    return v;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreen(world, Screen::size()); }
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return View().ScreenToWorld(screen, Screen::size()); }
Ray Camera::ScreenPointToRay(glm::vec2 screen) const { return View().ScreenPointToRay(screen, Screen::size()); }

}  // namespace engine
