/*
 * Each late step rewrites the rig's follow offset from the field's height profile, read at the
 * target's z.
 */
#include "scene/level/CameraHeightFollow.h"

#include "field/CameraManager.h"

namespace scene {

// Between two points the height is linear: with (10, 5) and (0, 1), z = 5 gives t = 0.5 and y = 3.
// Beyond either end the end point's height holds.
float CameraHeightFollow::SurfaceY(float z) const {
    if (profile.empty()) return 0.0f;
    if (z >= profile.front().first) return profile.front().second;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const auto& [z1, y1] = profile[i];
        if (z >= z1) {
            const auto& [z0, y0] = profile[i - 1];
            const float t = z0 == z1 ? 0.0f : (z - z0) / (z1 - z0);
            return y0 + (y1 - y0) * t;
        }
    }
    return profile.back().second;
}

void CameraHeightFollow::OnLateStep() {
    engine::FollowRig* r = rig.get();
    if (!r) return;
    engine::SceneObject* target = r->follow.get();
    if (!target) return;
    const glm::vec3 p = target->transform().position();
    const CameraManager* camera = CameraManager::Inst();
    const bool locked = camera && camera->currentState == CameraManager::CameraState::Locked;
    // Subtracting p.y cancels the target's own height.
    r->followOffset = baseOffset + glm::vec3(0.0f, SurfaceY(p.z) - p.y, 0.0f) + (locked ? lockedOffset : glm::vec3(0.0f));
}

}  // namespace scene
