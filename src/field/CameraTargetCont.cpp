#include "field/CameraTargetCont.h"

#include "engine/scene/Transform.h"
#include "field/CameraManager.h"
#include "field/TouchCont.h"

void CameraTargetCont::SetPosition(glm::vec3 _posi) { transform().SetLocalPosition(_posi); }

void CameraTargetCont::OnFrame() {
    // The first frame only stores the starting position; moving starts with the next one.
    if (!isInitialized) {
        setPosi = transform().localPosition();
        isInitialized = true;
        return;
    }
    CameraManager* manager = CameraManager::Inst();
    if (!manager || manager->currentState != CameraManager::CameraState::Free) return;
    const glm::vec3 p = transform().localPosition();
    // One rule per frame, the first that applies; the limits are strict.
    if (p.z > moveLimit_max.z) {
        setPosi.z = moveLimit_max.z;
    } else if (p.z < moveLimit_min.z) {
        setPosi.z = moveLimit_min.z;
    } else if (p.x > moveLimit_max.x) {
        setPosi.x = moveLimit_max.x;
    } else if (p.x < moveLimit_min.x) {
        setPosi.x = moveLimit_min.x;
    } else {
        TouchCont* touch = TouchCont::Inst();
        if (!touch) return;
        setPosi = p + ((p - touch->prePosiForDelta * moveSpeed) - p) * 0.2f;
    }
    transform().SetLocalPosition(setPosi);
}
