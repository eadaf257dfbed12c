#pragma once
#include <glm/glm.hpp>

#include "engine/camera/FollowRig.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

class CameraTargetCont;

// The zoom (the rig's lens field of view) and the camera state: Free follows the free-move target that
// the player drags; Locked has put that target on an island or generator and ignores dragging.
class CameraManager : public engine::Manager<CameraManager> {
public:
    enum class CameraState { Free = 0, Locked = 1 };

    CameraState currentState = CameraState::Free;
    engine::Ref<CameraTargetCont> freeMoveTargetCont;
    engine::Ref<engine::FollowRig> VC_1;
    float zoomBase = 60.0f;  // degrees: at creation and while locked
    float zoom_min = 40.0f;  // at zoom rate 0
    float zoom_max = 80.0f;  // at zoom rate 1
    float zoomRate = 0.0f;
    float zoomValue = 0.0f;  // set to zoomBase at creation

    float zoomRate_forUI() const { return zoomRate_forUI_; }
    float delta() const { return zoom_max - zoom_min; }

    // Immediate zoom to a rate; the rate is stored unclamped, the field of view clamped.
    void ZoomChange(float _setRate);
    // Zoom by a step of rate, clamped to [0, 1], the lens easing there over 0.5 s; returns the new rate.
    float ZoomChangeDeltaRate(float _deltaRate);
    // (zoomValue - zoom_min) / (zoom_max - zoom_min).
    float Get_ZoomValueNow() const;
    // Puts the free-move target on a position and locks the camera there at the base field of view.
    void CameraTargetToIsland(glm::vec3 _setPosi);
    // Gives the camera back to the player's dragging.
    void CameraTargetToFreeObejct();
    // Sets the lens back to the stored zoom (`zoomValue`) at once, as after a lock, so that the view agrees
    // with the zoom slider and `zoomRate_forUI`.
    void GiveBackZoom();

    void OnCreate() override;

private:
    void SetLens(float fieldOfView);
    float zoomRate_forUI_ = 1.0f;
};
