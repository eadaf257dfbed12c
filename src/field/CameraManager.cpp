/*
 * Maps a zoom rate onto the lens field of view and switches the camera between dragging and an
 * island lock. zoomValue holds the player's zoom; locking changes only the lens, which is why
 * GiveBackZoom can restore the view afterwards.
 */
#include "field/CameraManager.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "field/CameraTargetCont.h"

void CameraManager::OnCreate() {
    zoomValue = zoomBase;
    zoomRate_forUI_ = 1.0f;
}

void CameraManager::SetLens(float fieldOfView) {
    if (engine::FollowRig* rig = VC_1.get()) rig->lensFieldOfView = fieldOfView;
}

void CameraManager::ZoomChange(float _setRate) {
    zoomRate = _setRate;
    // With the default limits, rate 0.25 gives 40 + 40 * 0.25 = 50 degrees, and the UI rate
    // becomes 60 / 50 = 1.2.
    float v = zoom_min + (zoom_max - zoom_min) * _setRate;
    if (v > zoom_max) v = zoom_max;
    if (v < zoom_min) v = zoom_min;
    zoomValue = v;
    SetLens(v);
    zoomRate_forUI_ = zoomBase / v;
}

float CameraManager::ZoomChangeDeltaRate(float _deltaRate) {
    float rate = zoomRate + _deltaRate;
    if (rate < 0.0f) rate = 0.0f;
    else if (rate > 1.0f) rate = 1.0f;
    zoomRate = rate;
    float v = zoom_min + (zoom_max - zoom_min) * zoomRate;
    if (v < zoom_min) v = zoom_min;
    else if (v > zoom_max) v = zoom_max;
    // The stored zoom jumps to the target at once while the lens eases there, so Get_ZoomValueNow
    // and zoomRate_forUI report the target during the tween.
    zoomValue = v;
    if (engine::FollowRig* rig = VC_1.get()) {
        // A running zoom tween is left to run; the later one ends later and wins.
        engine::Ref<engine::FollowRig> lens(rig);
        engine::Tweens::To<float>([lens] { return lens ? lens->lensFieldOfView : 0.0f; },
                                  [lens](float fov) {
                                      if (lens) lens->lensFieldOfView = fov;
                                  },
                                  zoomValue, 0.5f)
            .SetLink(rig->Watch());
    }
    zoomRate_forUI_ = zoomBase / zoomValue;
    return zoomRate;
}

float CameraManager::Get_ZoomValueNow() const {
    const float range = zoom_max - zoom_min;
    if (range == 0.0f) {
        engine::Log::Error("CameraManager: zoom_max equals zoom_min");
        return 0.0f;
    }
    return (zoomValue - zoom_min) / range;
}

void CameraManager::CameraTargetToIsland(glm::vec3 _setPosi) {
    if (CameraTargetCont* target = freeMoveTargetCont.get()) target->SetPosition(_setPosi);
    SetLens(zoomBase);
    // Locked stops CameraTargetCont from applying drags or limits to the position just set.
    currentState = CameraState::Locked;
}

// Leaves the lens as it is; restoring the player's zoom is a separate call to GiveBackZoom.
void CameraManager::CameraTargetToFreeObejct() {
    if (engine::FollowRig* rig = VC_1.get())
        if (CameraTargetCont* target = freeMoveTargetCont.get()) rig->follow = engine::Ref<engine::SceneObject>(target->object());
    currentState = CameraState::Free;
}

void CameraManager::GiveBackZoom() { SetLens(zoomValue); }
