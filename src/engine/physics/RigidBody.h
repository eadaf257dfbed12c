#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/ContactListener.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsBody;
class PhysicsSystem;
class Collider;

// Makes its object move under physics. Its shape is made of the solid colliders on the same object;
// without one it is out of the world. It never sleeps. Writing the object's world position or rotation
// teleports it and keeps its velocity; after each step the simulation writes the pose back.
class RigidBody final : public Component, public ContactListener {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 radiansPerSecond);
    // Force: velocity change = force x step / mass at the next step. Impulse: impulse / mass at once.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

    PhysicsBody* body() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;
    void OnContact(ContactKind kind, PhysicsBody& self, PhysicsBody& other) override;

private:
    friend class PhysicsSystem;
    friend class Collider;
    void Rebuild();
    void ReattachColliders();
    void SyncIn();
    void SyncOut();
    void ReleaseBody();

    PhysicsSystem* system_ = nullptr;
    PhysicsBody* body_ = nullptr;
    std::vector<Collider*> colliders_;  // the solid colliders making its shape
    bool live_ = false;
    float mass_ = 1.0f;
    glm::vec3 velocity_{0.0f};  // kept while there is no body
    glm::vec3 angularVelocity_{0.0f};
    unsigned writtenVersion_ = 0;
    std::size_t listIndex_ = 0;
};

}  // namespace engine
