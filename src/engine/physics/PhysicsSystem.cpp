/*
 * Advances the physics world once per frame and keeps scene objects and bodies matched around each
 * step. The world calls BeforeStep, which rebuilds changed colliders and brings object poses in,
 * and AfterStep, which writes rigid body poses back. The two share a mark of the transform change
 * count, with which BeforeStep can skip its syncs when nothing has moved. The newest system is the
 * current one that colliders join.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
PhysicsSystem* g_current = nullptr;
}

// previous_ must take g_current before the body replaces it; the destructor puts it back if this
// system is still current.
PhysicsSystem::PhysicsSystem(PhysicsSettings settings) : world_(settings), previous_(g_current) {
    world_.beforeStep = [this](int index, int count) { BeforeStep(index, count); };
    world_.afterStep = [this] { AfterStep(); };
    g_current = this;
}

PhysicsSystem::PhysicsSystem(Runtime& runtime, PhysicsSettings settings) : PhysicsSystem(settings) {
    runtime_ = &runtime;
    hook_ = runtime.AddStageHook(Runtime::Stage::Physics, [this] { Run(Time::deltaTime()); });
}

PhysicsSystem::~PhysicsSystem() {
    // The hook captures this, so it must not stay registered beyond the system's life.
    if (runtime_) runtime_->RemoveStageHook(hook_);
    // Components that outlive the system let go of it.
    for (Collider* c : colliders_) {
        c->own_ = nullptr;
        c->system_ = nullptr;
    }
    for (RigidBody* r : bodies_) {
        r->body_ = nullptr;
        r->system_ = nullptr;
    }
    if (g_current == this) g_current = previous_;
}

PhysicsSystem* PhysicsSystem::Current() { return g_current; }

int PhysicsSystem::Run(float scaledDelta) { return world_.Advance(scaledDelta); }

void PhysicsSystem::BeforeStep(int index, int count) {
    if (index == 0) {
        // Colliders whose fields were changed since their body was built are built again.
        changed_.clear();
        for (Collider* c : colliders_)
            if (c->FieldsChanged()) changed_.push_back(c);
        // Colliders that are part of a rigid body are not in colliders_, so they are looked up
        // through their body.
        for (RigidBody* r : bodies_)
            for (Collider* c : r->colliders_)
                if (c->FieldsChanged()) changed_.push_back(c);
        // Applied only after both loops, since ShapeChanged may detach and attach a collider and
        // so reorder colliders_ while it is being walked.
        for (Collider* c : changed_) c->ShapeChanged();
    }
    // A collider partway to its pose still needs its next share, even when no transform has
    // changed since the mark.
    if (quietValid_ && !collidersMoving_ && Transform::changeCount() == quietMark_) return;
    bool moving = false;
    // The |= calls Sync for each collider; a short-circuiting || would stop at the first one still
    // moving.
    for (Collider* c : colliders_) moving |= c->Sync(index, count);
    collidersMoving_ = moving;
    for (RigidBody* r : bodies_) r->SyncIn();
}

void PhysicsSystem::AfterStep() {
    // A body with children moves other transforms too; those wait for the next step's syncs. Once one
    // such body is found the others need not be asked.
    bool ownOnly = true;
    for (RigidBody* r : bodies_) {
        r->SyncOut();
        ownOnly = ownOnly && !r->object().hasChildren();
    }
    // Read after the SyncOut calls, so that their own writes to transforms do not count as changes
    // in the next step.
    quietMark_ = Transform::changeCount();
    quietValid_ = ownOnly;
}

std::optional<ColliderHit> PhysicsSystem::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    auto hit = world_.Raycast(origin, direction, maxDistance);
    if (!hit) return std::nullopt;
    auto* collider = static_cast<Collider*>(hit->body->userData);
    if (!collider) return std::nullopt;
    return ColliderHit{collider, hit->point, hit->normal, hit->distance};
}

}  // namespace engine
