#pragma once
#include <memory>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Component.h"

namespace scene {

// Puts a physics system on the runtime's physics stage for the life of the scene, unless one is already
// installed (a test or tool may bring its own). Made first in the scene, so every collider joins it.
class PhysicsHost : public engine::Component {
public:
    PhysicsHost();
    ~PhysicsHost() override;

    engine::PhysicsSystem* system() const { return system_; }
    bool ownsSystem() const { return static_cast<bool>(owned_); }

    void OnDestroyed() override;

private:
    std::unique_ptr<engine::PhysicsSystem> owned_;
    engine::PhysicsSystem* system_ = nullptr;
};

}  // namespace scene
