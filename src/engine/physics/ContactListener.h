#pragma once
#include "engine/physics/ContactKind.h"

namespace engine {

class PhysicsBody;

// Receives the contacts of one body; `self` is the listening body, `other` the body it met.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnContact(ContactKind kind, PhysicsBody& self, PhysicsBody& other) = 0;
};

}  // namespace engine
