/*
 * Borrows the current physics system or builds its own on the current runtime; with neither,
 * system() stays null, and OnDestroyed frees just an owned one.
 */
#include "scene/PhysicsHost.h"

#include "engine/app/Runtime.h"

namespace scene {

PhysicsHost::PhysicsHost() {
    system_ = engine::PhysicsSystem::Current();
    if (!system_ && engine::Runtime::HasCurrent()) {
        owned_ = std::make_unique<engine::PhysicsSystem>(engine::Runtime::Current());
        system_ = owned_.get();
    }
}

PhysicsHost::~PhysicsHost() = default;

void PhysicsHost::OnDestroyed() {
    owned_.reset();
    system_ = nullptr;
}

}  // namespace scene
