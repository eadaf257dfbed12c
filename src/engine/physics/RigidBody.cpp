/*
 * Ties a scene object to a dynamic body shaped by the colliders attached to it. Rebuild creates or
 * reshapes the body and ReleaseBody drops it, while mass and velocities are kept here so that they
 * can be set without a body and carry over to the next. SyncIn takes outside transform edits to
 * the body and SyncOut writes the simulated pose back; writtenVersion_ lets SyncIn tell the two
 * apart.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RigidBody::SetMass(float mass) {
    mass_ = mass;
    if (body_) body_->SetMass(mass);
}

glm::vec3 RigidBody::velocity() const { return body_ ? body_->velocity() : velocity_; }

void RigidBody::SetVelocity(glm::vec3 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetVelocity(velocity);
}

glm::vec3 RigidBody::angularVelocity() const { return body_ ? body_->angularVelocity() : angularVelocity_; }

void RigidBody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (body_) body_->SetAngularVelocity(radiansPerSecond);
}

void RigidBody::AddForce(glm::vec3 force, ForceMode mode) {
    // Without an enabled body the force is lost, not stored for later.
    if (body_ && body_->enabled()) body_->AddForce(force, mode);
}

void RigidBody::OnEnable() {
    // Set first, because Rebuild gathers colliders only while this is true.
    live_ = true;
    ReattachColliders();
    Rebuild();
}

void RigidBody::OnDisable() {
    live_ = false;
    ReleaseBody();
    ReattachColliders();
}

void RigidBody::OnDestroyed() {
    live_ = false;
    ReleaseBody();
}

void RigidBody::ReattachColliders() {
    for (Collider* c : object().GetComponents<Collider>())
        if (!c->isTrigger && (c->own_ || c->rigidBody_)) c->Reattach();
}

void RigidBody::ReleaseBody() {
    colliders_.clear();
    if (body_ && system_) {
        // Read before DestroyBody, which may free the body at once.
        velocity_ = body_->velocity();
        angularVelocity_ = body_->angularVelocity();
        auto& list = system_->bodies_;
        // The last entry takes this one's slot and index, so removal needs no search.
        list[listIndex_] = list.back();
        list[listIndex_]->listIndex_ = listIndex_;
        list.pop_back();
        system_->world_.DestroyBody(*body_);
    }
    body_ = nullptr;
}

// Makes the body's shape from the solid colliders attached to it; out of the world without one.
void RigidBody::Rebuild() {
    std::vector<ShapePart> parts;
    colliders_.clear();
    if (live_)
        for (Collider* c : object().GetComponents<Collider>())
            if (c->rigidBody_ == this) {
                c->NoteBuilt();
                parts.push_back(c->builtPart_);
                colliders_.push_back(c);
            }
    // The first collider stands for the whole body: through userData it is the one OnContact on
    // the other side reports.
    Collider* primary = colliders_.empty() ? nullptr : colliders_.front();
    if (parts.empty()) {
        ReleaseBody();
        return;
    }
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return;
    const Transform& t = transform();
    if (!body_) {
        system_ = system;
        PhysicsBody::Desc desc;
        desc.kind = PhysicsBody::Kind::Dynamic;
        desc.parts = std::move(parts);
        desc.scale = t.lossyScale();
        desc.position = t.position();
        desc.rotation = t.rotation();
        desc.mass = mass_;
        desc.listener = this;
        desc.userData = primary;
        body_ = &system->world_.CreateBody(desc);
        body_->SetVelocity(velocity_);
        body_->SetAngularVelocity(angularVelocity_);
        // Marks the current pose as known, so the next SyncIn does not teleport the body to where
        // it was just made.
        writtenVersion_ = t.version();
        listIndex_ = system->bodies_.size();
        system->bodies_.push_back(this);
    } else {
        body_->userData = primary;
        body_->SetShape(std::move(parts), t.lossyScale());
    }
}

void RigidBody::SyncIn() {
    const Transform& t = transform();
    const unsigned version = t.version();
    if (version == writtenVersion_) return;
    const glm::vec3 scale = t.lossyScale();
    if (scale != body_->scale()) body_->SetScale(scale);
    body_->Teleport(t.position(), t.rotation());
    writtenVersion_ = version;
}

void RigidBody::SyncOut() {
    Transform& t = transform();
    t.SetPosition(body_->position());
    t.SetRotation(body_->rotation());
    // Read after both setters; otherwise SyncIn would take the simulation's own write for an
    // outside edit and teleport the body.
    writtenVersion_ = t.version();
}

void RigidBody::OnContact(ContactKind kind, PhysicsBody&, PhysicsBody& other) {
    if (auto* collider = static_cast<Collider*>(other.userData)) Collider::Deliver(object(), kind, *collider);
}

}  // namespace engine
