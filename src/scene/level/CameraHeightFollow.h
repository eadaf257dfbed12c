#pragma once
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/FollowRig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace scene {

// Keeps the camera rig at the same height over the cascade wherever the player pans: before the rig moves
// (late stage), it raises or lowers the rig's follow offset so that the rig looks at the field's surface
// under the follow target rather than at the target's own height. While the camera manager has the camera
// locked on an island or generator, `lockedOffset` is added on top (the enhancement menu's sheet covers the
// lower half of the screen, so the locked view keeps its target in the upper half).
class CameraHeightFollow : public engine::Component {
public:
    engine::Ref<engine::FollowRig> rig;
    glm::vec3 baseOffset{0.0f};
    glm::vec3 lockedOffset{0.0f};
    // The field's height along z: (z, y) points in falling z; heights between them are interpolated.
    std::vector<std::pair<float, float>> profile;

    float SurfaceY(float z) const;
    void OnLateStep() override;
};

}  // namespace scene
