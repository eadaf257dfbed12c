#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "field/ISpeedUp.h"

// What the field objects read from a contact: the object that owns the other body (the rigid body's
// object, or the collider's own) and its ball speed interface.
class FieldContact {
public:
    static engine::SceneObject& BodyObject(engine::Collider& other) {
        if (engine::RigidBody* rb = other.attachedRigidBody()) return rb->object();
        return other.object();
    }
    static ISpeedUp* SpeedUpOf(engine::Collider& other) { return BodyObject(other).GetComponent<ISpeedUp>(); }
};
