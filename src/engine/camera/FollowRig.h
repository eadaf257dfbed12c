#pragma once
#include <glm/glm.hpp>

#include "engine/app/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A virtual camera that drives a real one. Each frame, after the late hooks (the runtime's late stage),
// the rig's object moves to the follow target's world position plus `followOffset` (eased by `damping`),
// and the driven camera takes the rig's world pose and the lens field of view. The rig's rotation is
// its object's, as placed in the scene.
class FollowRig : public Component {
public:
    Ref<SceneObject> follow;        // the follow target; none: the rig stays where it is
    float lensFieldOfView = 60.0f;  // vertical, degrees
    glm::vec3 followOffset{0.0f};
    // Seconds of scaled time to close about two thirds of the way to the target; 0 follows at once.
    float damping = 0.0f;
    Ref<Camera> camera;  // the driven camera; none: the main camera

    // Moves the rig onto its target and the camera onto the rig now, without damping.
    void Snap();
    // One late-stage step of `deltaTime` seconds.
    void Apply(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Drive();
    Runtime* runtime_ = nullptr;
    Runtime::HookId hook_ = 0;
    bool placed_ = false;
};

}  // namespace engine
