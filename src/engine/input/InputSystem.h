#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/app/Runtime.h"
#include "engine/render/Ray.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

// The runtime's input stage: takes the pointer's next transition (Input::BeginFrame), then turns a
// press and a release on the same collider into a click on its object (every live component's
// OnClick). The ray from the camera through the pointer ignores triggers; a press over the UI (the
// Input over-UI hook) starts no click.
class InputSystem {
public:
    explicit InputSystem(Runtime& runtime);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The ray under a screen point, from the main camera; without it there are no clicks.
    std::function<std::optional<Ray>(glm::vec2 screen)> screenRay;
    float maxClickDistance = 1000.0f;

    // The input stage; the runtime hook calls it.
    void Run();

private:
    Collider* ColliderUnderPointer() const;

    Runtime& runtime_;
    Runtime::HookId hook_ = 0;
    Ref<Collider> pressed_;
};

}  // namespace engine
