/*
 * Ties a scene collider to the physics world and passes its contacts on to the components of its
 * object. Attach either makes the collider part of the object's live rigid body or gives it a
 * kinematic body in the system's world, and Detach undoes whichever was done. For a body of its
 * own, Sync carries the object's pose and scale over before the steps. Contacts enter through
 * OnContact and fan out in Deliver.
 */
#include "engine/physics/Collider.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/TaskScheduler.h"

namespace engine {
namespace {

glm::quat Slerp(glm::quat a, glm::quat b, float t) { return glm::slerp(a, b, t); }

}  // namespace

const std::string& Collider::tag() const { return object().tag(); }

PhysicsBody* Collider::body() const {
    if (own_) return own_;
    return rigidBody_ ? rigidBody_->body() : nullptr;
}

void Collider::OnEnable() { Attach(); }

void Collider::OnDisable() { Detach(); }

void Collider::ShapeChanged() {
    // A new shape keeps the body and its contacts; a trigger switched on or off starts a new body.
    if (rigidBody_ && !isTrigger) {
        rigidBody_->Rebuild();
    } else if (own_ && isTrigger == builtTrigger_) {
        // Noted first because SetShape is given builtPart_; it also stops FieldsChanged from
        // reporting the same change again.
        NoteBuilt();
        own_->SetShape({builtPart_}, own_->scale());
    } else if (own_ || rigidBody_) {
        // Reached when isTrigger has flipped. The trigger flag is fixed when a body is made, and a
        // collider that becomes a trigger has to leave its rigid body.
        Reattach();
    }
}

void Collider::NoteBuilt() {
    builtPart_ = Part();
    builtTrigger_ = isTrigger;
}

void Collider::Reattach() {
    Detach();
    if (isActiveAndEnabled()) Attach();
}

void Collider::Attach() {
    if (own_ || rigidBody_) return;
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) {
        Log::Error("Collider on '" + object().name() + "' has no physics system to join");
        return;
    }
    system_ = system;
    RigidBody* rb = object().GetComponent<RigidBody>();
    NoteBuilt();
    // A trigger gets its own body even beside a live rigid body, because the flag applies to a
    // whole body and not to one part.
    if (rb && rb->live_ && !isTrigger) {
        rigidBody_ = rb;
        rb->Rebuild();
        return;
    }
    const Transform& t = transform();
    PhysicsBody::Desc desc;
    desc.kind = PhysicsBody::Kind::Kinematic;
    desc.parts = {builtPart_};
    desc.scale = t.lossyScale();
    desc.position = t.position();
    desc.rotation = t.rotation();
    desc.trigger = isTrigger;
    desc.listener = this;
    // Stored as a Collider*, the type that OnContact and PhysicsSystem::Raycast cast it back to.
    // With two base classes, a pointer to the other base would come back wrong.
    desc.userData = this;
    own_ = &system->world_.CreateBody(desc);
    // The body was made at the current pose, so Sync has nothing to do until the transform
    // changes.
    syncedVersion_ = t.version();
    listIndex_ = system->colliders_.size();
    system->colliders_.push_back(this);
}

void Collider::Detach() {
    if (rigidBody_) {
        RigidBody* rb = rigidBody_;
        rigidBody_ = nullptr;
        rb->Rebuild();
    }
    if (own_ && system_) {
        auto& list = system_->colliders_;
        // The last entry fills the gap, so removal needs no search: taking B out of [A, B, C]
        // leaves [A, C], and C's listIndex_ goes from 2 to 1.
        list[listIndex_] = list.back();
        list[listIndex_]->listIndex_ = listIndex_;
        list.pop_back();
        system_->world_.DestroyBody(*own_);
    }
    own_ = nullptr;
}

bool Collider::Sync(int stepIndex, int stepCount) {
    const Transform& t = transform();
    const unsigned version = t.version();
    if (version == syncedVersion_) return false;
    const glm::vec3 scale = t.lossyScale();
    if (scale != own_->scale()) own_->SetScale(scale);
    const glm::vec3 target = t.position();
    const glm::quat rotation = t.rotation();
    const int left = stepCount - stepIndex;
    if (left <= 1) {
        own_->MoveTo(target, rotation);
        // The version is recorded only in the last step; until then each step finds it different
        // and keeps moving the body.
        syncedVersion_ = version;
        return false;
    } else {
        // An equal share of the remaining way in each step of this frame.
        const float share = 1.0f / static_cast<float>(left);
        // Measured from where the body is now: for a move from 0 to 3 in three steps the shares
        // are 1/3 and 1/2, giving 1 and 2, and the last step goes straight to 3.
        const glm::vec3 from = own_->position();
        own_->MoveTo(from + (target - from) * share, Slerp(own_->rotation(), rotation, share));
        return true;
    }
}

void Collider::OnContact(ContactKind kind, PhysicsBody&, PhysicsBody& other) {
    if (auto* collider = static_cast<Collider*>(other.userData)) Deliver(object(), kind, *collider);
}

void Collider::Deliver(SceneObject& object, ContactKind kind, Collider& other) {
    // By index: hooks may add components (the list grows; destroyed ones stay until the frame's cleanup).
    bool Component::*noHook = &Component::noCollisionEnterHook_;
    if (kind == ContactKind::TriggerEnter) noHook = &Component::noTriggerEnterHook_;
    if (kind == ContactKind::TriggerStay) noHook = &Component::noTriggerStayHook_;
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->*noHook || !c->IsAlive()) continue;
        TaskScheduler::OwnerScope scope(c->Watch());
        // Caught per component, so one failing hook does not keep the contact from the components
        // after it.
        try {
            switch (kind) {
                case ContactKind::TriggerEnter: c->OnTriggerEnter(other); break;
                case ContactKind::TriggerStay: c->OnTriggerStay(other); break;
                case ContactKind::CollisionEnter: c->OnCollisionEnter(other); break;
            }
        } catch (const std::exception& e) {
            Log::Error(e.what());
        } catch (...) {
            Log::Error("unknown error in a contact hook");
        }
        // The other collider may have gone while this one was told.
        if (!other.IsAlive()) return;
    }
}

}  // namespace engine
