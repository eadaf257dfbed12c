#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/ContactKind.h"
#include "engine/physics/PhysicsBody.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

struct PhysicsSettings {
    float fixedStep = 0.02f;   // seconds of scaled time per step
    int maxStepsPerFrame = 8;  // time beyond this many steps in one frame is dropped
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

struct RayHit {
    PhysicsBody* body = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// A Bullet world stepped at a fixed rate, with contact bookkeeping.
//
// After each step the world compares the touching pairs with those of the step before and reports
// to the bodies' listeners: TriggerEnter when a pair with a trigger begins to overlap, TriggerStay on
// every later step while it still overlaps, CollisionEnter when two solid bodies begin to touch. Both
// sides hear of each contact, the body that entered the world first first. A pair begins with a real
// overlap (distance <= 0) and lasts while Bullet keeps contact points for it, so a resting body does not
// re-enter on every jitter. A dynamic body that moves further in one step than its own size is also
// swept against the triggers, so a fast body crossing a thin trigger within one step enters it.
// Listeners may enable, disable, move or destroy bodies; contacts of a body that left the world are dropped.
class PhysicsWorld {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const PhysicsSettings& settings() const { return settings_; }
    void SetGravity(glm::vec3 gravity);

    PhysicsBody& CreateBody(const PhysicsBody::Desc& desc);
    // The body leaves the world at once; it is freed after the contacts being reported.
    void DestroyBody(PhysicsBody& body);

    // Adds scaled time and runs the fixed steps now due (at most maxStepsPerFrame). Returns the steps run.
    int Advance(float scaledDelta);
    // One fixed step: hooks, simulation, contacts.
    void Step();

    // Called before each step with its index in this Advance and the number of steps (1 of 1 for Step).
    std::function<void(int index, int count)> beforeStep;
    // Called after each step's simulation, before its contacts are reported.
    std::function<void()> afterStep;

    // The nearest solid body on the ray (triggers and disabled bodies are ignored).
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;

    std::int64_t stepCount() const { return stepCount_; }
    std::size_t bodyCount() const { return store_.size(); }
    btDiscreteDynamicsWorld& bullet() { return *world_; }

private:
    friend class PhysicsBody;
    struct Candidate {
        std::uint64_t key;   // the two serials, lower first
        PhysicsBody* a;      // the body with the lower serial
        PhysicsBody* b;
        std::uint8_t flags;  // 1: has contact points, 2: touching, 4: a trigger pair
    };
    struct Event {
        ContactKind kind;
        PhysicsBody* a;
        PhysicsBody* b;
        std::uint32_t serialA;
        std::uint32_t serialB;
    };

    void Enter(PhysicsBody& body);
    void Leave(PhysicsBody& body);
    void AddToBullet(PhysicsBody& body);
    void RemoveFromBullet(PhysicsBody& body);
    void CollectContacts();
    void SweepAgainstTriggers();
    void AddCandidate(const btCollisionObject* a, const btCollisionObject* b, std::uint8_t flags);
    void Dispatch();

    PhysicsSettings settings_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<PhysicsBody>> store_;
    std::vector<PhysicsBody*> dynamic_;   // enabled dynamic bodies
    std::vector<PhysicsBody*> triggers_;  // enabled kinematic triggers
    std::vector<std::unique_ptr<PhysicsBody>> graveyard_;

    std::vector<Candidate> candidates_;
    std::vector<std::uint64_t> pairs_;  // sorted keys of the pairs touching after the last step
    std::vector<std::uint64_t> nextPairs_;
    std::vector<Event> events_;

    double accumulator_ = 0.0;
    std::int64_t stepCount_ = 0;
    std::uint32_t nextSerial_ = 1;
    bool dispatching_ = false;
};

}  // namespace engine
