#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class RigidBody;

struct ColliderHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The scene's physics: one world whose bodies the colliders and rigid bodies of the scene make.
// Hooked into the runtime's physics stage, it steps the world on the frame's scaled time. Before each
// step it takes what code changed in the scene (moved kinematic colliders travel a share of the way in
// each of the frame's steps; moved rigid bodies teleport; scales); after each step it writes the rigid
// bodies' poses back and reports contacts to components. The newest live system is the current one,
// which colliders join when they are enabled.
class PhysicsSystem {
public:
    explicit PhysicsSystem(Runtime& runtime, PhysicsSettings settings = {});
    // Without a runtime: the owner calls Run.
    explicit PhysicsSystem(PhysicsSettings settings = {});
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    static PhysicsSystem* Current();

    // One frame of physics on scaled time; returns the steps run.
    int Run(float scaledDelta);

    // The nearest solid collider on the ray; triggers are ignored.
    std::optional<ColliderHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;

    PhysicsWorld& world() { return world_; }

private:
    friend class Collider;
    friend class RigidBody;
    void BeforeStep(int index, int count);
    void AfterStep();

    PhysicsWorld world_;
    Runtime* runtime_ = nullptr;
    Runtime::HookId hook_ = 0;
    std::vector<Collider*> colliders_;  // with a body of their own
    std::vector<RigidBody*> bodies_;    // with a body in the world
    std::vector<Collider*> changed_;
    // Transform::changeCount() after the last step's write-back, when that write-back touched only the
    // bodies' own transforms: while it still holds and no collider is part way, every sync is a no-op.
    std::uint64_t quietMark_ = 0;
    bool quietValid_ = false;
    bool collidersMoving_ = false;
    PhysicsSystem* previous_ = nullptr;
};

}  // namespace engine
