/*
 * Keeps a screen widget on a world object with a coroutine that enabling the object starts. Each
 * round places the widget, waits until late in the frame and then checks whether it has left the
 * screen. Return clears the target and hides the object, which lets the loop end and marks the
 * indicator as free, since the pool searches by active state. The bounds, the field area and the
 * header areas come from UI_PoolManager.
 */
#include "ui/indicators/UI_Gauge.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "field/CameraManager.h"
#include "ui/indicators/UI_PoolManager.h"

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
        // Activation starts this loop before Initialize has set the target, so an empty target
        // means wait, not stop.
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
    // The offset is in the screens' reference units, so it keeps its share of the screen at any window size.
    const engine::SceneObject* layer = object().parent();
    const float units = layer ? layer->transform().lossyScale().x : 1.0f;
    const glm::vec3 screen = camera->WorldToScreenPoint(t->transform().position());
    // With a zoom factor of 0.5, a layer scale of 1.5 and an offset of 60 up, the indicator sits
    // 45 pixels above the target.
    glm::vec3 at = screen + zoom * units * offset;
    const engine::UiArea onScreen{glm::vec2(0.0f), engine::Screen::size()};
    // A point behind the camera projects too, hence the depth test. An off-screen target skips the
    // limits, so its indicator can leave with it and reach OffScreenCheck's bounds.
    if (screen.z > 0.0f && onScreen.Contains(glm::vec2(screen)))
        if (const UI_PoolManager* pool = UI_PoolManager::Inst())
            at = KeptClearOf(KeptInside(at, pool->Get_FieldArea()), pool->Get_HeaderWidgetAreas());
    transform().SetPosition(at);
}

UI_Gauge::Reach UI_Gauge::ReachAround() const {
    const engine::UiRect* rect = object().GetComponent<engine::UiRect>();
    if (!rect) return {};
    // The rectangle's reach around its position; the canvas scale is in the corners.
    const glm::vec3 now = transform().position();
    const std::array<glm::vec3, 4> corners = rect->WorldCorners();
    return {glm::vec2(now) - glm::vec2(corners[0]), glm::vec2(corners[2]) - glm::vec2(now)};
}

glm::vec3 UI_Gauge::KeptInside(glm::vec3 at, const engine::UiArea& area) const {
    const Reach reach = ReachAround();
    // Only x and y are limited. In an area from 0 to 1000 with a reach of 50 both ways, 20 becomes
    // 50 and 980 becomes 950.
    for (int axis = 0; axis < 2; ++axis) {
        // Where the area is too small for it, the upper and right edges win.
        at[axis] = std::max(at[axis], area.min[axis] + reach.below[axis]);
        at[axis] = std::min(at[axis], area.max[axis] - reach.above[axis]);
    }
    return at;
}

glm::vec3 UI_Gauge::KeptClearOf(glm::vec3 at, const std::vector<engine::UiArea>& areas) const {
    const Reach reach = ReachAround();
    // Every move is downwards, to just below an area, so a pass per area is enough.
    for (std::size_t pass = 0; pass <= areas.size(); ++pass) {
        bool moved = false;
        for (const engine::UiArea& area : areas) {
            if (area.Overlaps({glm::vec2(at) - reach.below, glm::vec2(at) + reach.above})) {
                // An area whose lower edge is at 1700 and a reach of 35 above put the position at
                // 1665.
                at.y = area.min.y - reach.above.y;
                moved = true;
            }
        }
        // A move can land on an area already checked in this pass, so only a pass without moves
        // ends the search early.
        if (!moved) break;
    }
    return at;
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
    // Clearing the target also makes the calls of an earlier holder do nothing.
    target.Reset();
    object().SetActive(false);
}
