/*
 * Registers itself as an input-stage hook and turns pointer transitions into OnClick calls. A
 * press stores the collider under the pointer in `pressed_`; the release casts a second ray and
 * clicks only if it hits the same collider.
 */
#include "engine/input/InputSystem.h"

#include <exception>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddStageHook(Runtime::Stage::Input, [this] { Run(); });
}

// The hook captures `this`, so it must go before the object does, and the runtime must outlive
// both.
InputSystem::~InputSystem() { runtime_.RemoveStageHook(hook_); }

Collider* InputSystem::ColliderUnderPointer() const {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || !screenRay) return nullptr;
    const std::optional<Ray> ray = screenRay(Input::pointerPosition());
    if (!ray) return nullptr;
    const auto hit = physics->Raycast(ray->origin, ray->direction, maxClickDistance);
    return hit ? hit->collider : nullptr;
}

void InputSystem::Run() {
    Input::BeginFrame();
    if (Input::pointerDown()) {
        // Cleared first, so a press over the UI leaves no earlier collider behind.
        pressed_.Reset();
        if (!Input::IsPointerOverUi(Input::firstTouchId())) pressed_ = Ref<Collider>(ColliderUnderPointer());
    }
    if (!Input::pointerUp()) return;
    Collider* pressed = pressed_.get();
    pressed_.Reset();
    // Without the null test, a press and release over empty space would match as null and be
    // dereferenced below.
    if (!pressed || ColliderUnderPointer() != pressed) return;
    SceneObject& object = pressed->object();
    for (Component* c : object.GetComponents<Component>()) {
        // An earlier OnClick may have ended this component.
        if (!c->IsAlive()) continue;
        TaskScheduler::OwnerScope scope(c->Watch());
        // A throwing hook is logged, and the remaining components still get the click.
        try {
            c->OnClick();
        } catch (const std::exception& e) {
            Log::Error(e.what());
        } catch (...) {
            Log::Error("unknown error in a click hook");
        }
    }
}

}  // namespace engine
