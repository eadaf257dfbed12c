/*
 * Moves its own object towards a target and copies the resulting pose and field of view to a
 * camera. The Late stage hook added in OnEnable calls Apply, while Snap jumps to the goal at once.
 * Both end in Drive, even with no target.
 */
#include "engine/camera/FollowRig.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void FollowRig::OnEnable() {
    // Makes the first update after each enabling jump to the goal instead of easing from an old
    // position.
    placed_ = false;
    if (!Runtime::HasCurrent()) return;
    runtime_ = &Runtime::Current();
    hook_ = runtime_->AddStageHook(Runtime::Stage::Late, [this] { Apply(Time::deltaTime()); });
}

void FollowRig::OnDisable() {
    // The hook captures this object, so it must not outlive it.
    if (runtime_) runtime_->RemoveStageHook(hook_);
    runtime_ = nullptr;
}

void FollowRig::Snap() {
    if (SceneObject* target = follow.get()) transform().SetPosition(target->transform().position() + followOffset);
    placed_ = true;
    Drive();
}

void FollowRig::Apply(float deltaTime) {
    SceneObject* target = follow.get();
    if (!target) {
        Drive();
        return;
    }
    const glm::vec3 goal = target->transform().position() + followOffset;
    if (!placed_ || damping <= 0.0f) {
        transform().SetPosition(goal);
        placed_ = true;
    } else if (deltaTime > 0.0f) {
        const glm::vec3 at = transform().position();
        // Covers about 63% of the distance in `damping` seconds, whatever the frame rate, as long
        // as the goal stands still.
        const float t = 1.0f - std::exp(-deltaTime / damping);
        transform().SetPosition(at + (goal - at) * t);
    }
    Drive();
}

void FollowRig::Drive() {
    Camera* cam = camera ? camera.get() : Camera::Main();
    if (!cam) return;
    cam->transform().SetPosition(transform().position());
    cam->transform().SetRotation(transform().rotation());
    cam->SetFieldOfView(lensFieldOfView);
}

}  // namespace engine
