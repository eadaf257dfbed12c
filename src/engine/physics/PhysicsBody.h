#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ForceMode.h"
#include "engine/physics/ShapePart.h"

class btRigidBody;
class btCollisionShape;
class btConvexShape;

namespace engine {

class PhysicsWorld;
class ContactListener;

// One collision object of a PhysicsWorld, made and owned by the world.
//   Dynamic:   moved by the simulation; never sleeps; swept against triggers when fast.
//   Kinematic: moved by code (MoveTo): its motion over a step gives it a velocity that pushes dynamic bodies.
// A trigger reports overlaps and takes no part in the collision response.
class PhysicsBody {
public:
    enum class Kind { Dynamic, Kinematic };

    struct Desc {
        Kind kind = Kind::Kinematic;
        std::vector<ShapePart> parts;
        glm::vec3 scale{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float mass = 1.0f;  // dynamic only
        bool trigger = false;
        bool enabled = true;
        ContactListener* listener = nullptr;
        void* userData = nullptr;
    };

    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    Kind kind() const { return kind_; }
    bool isDynamic() const { return kind_ == Kind::Dynamic; }
    bool isTrigger() const { return trigger_; }
    PhysicsWorld& world() const { return world_; }

    // A disabled body is out of the world: no contacts, no motion. Enabling it again starts new
    // contact pairs, so overlaps are entered again at the next step.
    bool enabled() const { return inWorld_; }
    void SetEnabled(bool enabled);
    // Changes each time the body enters the world; 0 while it is out.
    std::uint32_t serial() const { return serial_; }

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Puts the body at a pose at once: no motion in between, velocity kept.
    void Teleport(glm::vec3 position, glm::quat rotation);
    // Kinematic: the body travels to the pose over the next step (what it meets is pushed along).
    // Dynamic: the same as Teleport.
    void MoveTo(glm::vec3 position, glm::quat rotation);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 radiansPerSecond);
    float mass() const { return mass_; }
    void SetMass(float mass);
    void AddForce(glm::vec3 force, ForceMode mode);

    // Replaces the shape; contact pairs are kept.
    void SetShape(std::vector<ShapePart> parts, glm::vec3 scale);
    void SetScale(glm::vec3 scale);
    glm::vec3 scale() const { return scale_; }
    const std::vector<ShapePart>& parts() const { return parts_; }

    ContactListener* listener() const { return listener_; }
    void SetListener(ContactListener* listener);
    void* userData = nullptr;

    btRigidBody& bullet() { return *body_; }
    const btRigidBody& bullet() const { return *body_; }

private:
    friend class PhysicsWorld;
    PhysicsBody(PhysicsWorld& world, const Desc& desc);
    void BuildShape();
    void UpdateMassProperties();

    PhysicsWorld& world_;
    ContactListener* listener_ = nullptr;
    Kind kind_;
    bool trigger_;
    float mass_;
    glm::vec3 scale_;
    std::vector<ShapePart> parts_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;  // the root last
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::unique_ptr<btRigidBody> body_;
    btConvexShape* sweepShape_ = nullptr;  // convex shape swept against triggers (dynamic)
    std::unique_ptr<btConvexShape> sweepSphere_;
    float sweepDistance_ = 0.0f;   // a step longer than this is swept against triggers
    bool inWorld_ = false;
    std::uint32_t serial_ = 0;
    std::size_t listIndex_ = 0;    // index in the world's dynamic or trigger list
    std::size_t storeIndex_ = 0;   // index in the world's body store
    glm::vec3 stepStart_{0.0f};    // position at the start of the current step
    bool destroyed_ = false;
};

}  // namespace engine
