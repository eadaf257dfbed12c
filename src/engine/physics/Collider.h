#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/ContactListener.h"
#include "engine/physics/ShapePart.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsBody;
class PhysicsSystem;
class RigidBody;

// A collision shape on a scene object. It follows the object's activation, world pose and scale and
// its own enabled flag. On an object with a RigidBody a solid collider is part of that body; otherwise
// the collider is kinematic: moving its object by code or tweens moves it, pushing what it meets.
// A trigger only reports overlaps. Contacts go to every component of the object (OnTriggerEnter,
// OnTriggerStay, OnCollisionEnter) with the other collider.
class Collider : public Component, public ContactListener {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The shape before the object's scale.
    virtual ShapePart Part() const = 0;
    // Changes of isTrigger, center or the shape's fields of a live collider take effect at the next
    // physics step; this applies them at once.
    void ShapeChanged();

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const { return this->tag() == tag; }
    RigidBody* attachedRigidBody() const { return rigidBody_; }
    // The Bullet body of this collider (its rigid body's when attached); null while off.
    PhysicsBody* body() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnContact(ContactKind kind, PhysicsBody& self, PhysicsBody& other) override;

    // Delivers one contact to every live component of an object.
    static void Deliver(SceneObject& object, ContactKind kind, Collider& other);

protected:
    Collider() = default;
    // Whether the shape's own fields differ from the part the body was built with.
    virtual bool ShapeFieldsChanged(const ShapePart& built) const = 0;
    bool FieldsChanged() const {
        return isTrigger != builtTrigger_ || center != builtPart_.center || ShapeFieldsChanged(builtPart_);
    }

private:
    friend class PhysicsSystem;
    friend class RigidBody;
    void Attach();
    void Detach();
    void Reattach();
    // Returns whether the body is still on its way to the object's pose.
    bool Sync(int stepIndex, int stepCount);
    void NoteBuilt();

    PhysicsSystem* system_ = nullptr;
    PhysicsBody* own_ = nullptr;       // kinematic body of its own
    RigidBody* rigidBody_ = nullptr;   // or the rigid body it is part of
    unsigned syncedVersion_ = 0;
    ShapePart builtPart_;
    bool builtTrigger_ = false;
    std::size_t listIndex_ = 0;
};

}  // namespace engine
