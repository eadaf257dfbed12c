/*
 * Keeps a gauge on screen over an object in the world. Enabling the gauge starts a loop that
 * positions it, waits for the post-late-update stage and checks the screen limits, until the gauge
 * is inactive. Leaving the limits releases the target and deactivates the object.
 */
#include "ui/UI_Gauge.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "field/CameraManager.h"
#include "ui/UI_PoolManager.h"

void UI_Gauge::OnEnable() { StartFollowTarget(); }

void UI_Gauge::OnFirstFrame() {
    if (ToOFF_atScreenOut) uiRectTransform = engine::Ref<engine::UiRect>(object().GetComponent<engine::UiRect>());
}

void UI_Gauge::Initialize(engine::Transform& _target, glm::vec3 _offset) {
    object().SetActive(true);
    target = engine::Ref<engine::SceneObject>(&_target.object());
    offset = _offset;
}

void UI_Gauge::StartFollowTarget() { FollowTarget(); }

engine::Task<> UI_Gauge::FollowTarget() {
    while (object().activeInHierarchy()) {
        // Enabling may start the loop before Initialize has set the target, so an empty target
        // means waiting, not ending.
        if (!target) {
            co_await engine::NextUpdate();
            continue;
        }
        SetPosition();
        co_await engine::NextPostLateUpdate();
        OffScreenCheck();
    }
}

void UI_Gauge::SetPosition() {
    engine::SceneObject* t = target.get();
    engine::Camera* camera = engine::Camera::Main();
    if (!t || !camera) return;
    const float zoom = CameraManager::Inst() ? CameraManager::Inst()->zoomRate_forUI() : 1.0f;
    const glm::vec3 screen = camera->WorldToScreenPoint(t->transform().position());
    // The offset is in screen units and follows the zoom: 80 up at a zoom of 0.5 becomes 40.
    transform().SetPosition(screen + zoom * offset);
}

void UI_Gauge::OffScreenCheck() {
    if (!ToOFF_atScreenOut) return;
    UI_PoolManager* pool = UI_PoolManager::Inst();
    engine::UiRect* rect = uiRectTransform.get();
    if (!pool || !rect) return;
    const glm::vec3 p = rect->transform().position();
    if (p.x < pool->screenOut_min_w() || p.x > pool->screenOut_max_w() || p.y < pool->screenOut_min_h() ||
        p.y > pool->screenOut_max_h())
        Return();
}

void UI_Gauge::Return() {
    // Cleared so that the next activation does not begin on the old target.
    target.Reset();
    object().SetActive(false);
}
