#pragma once
#include <glm/glm.hpp>

// The ball's speed interface, called by the field objects. Both operations do nothing by default.
class ISpeedUp {
public:
    virtual ~ISpeedUp() = default;
    // Multiplies the velocity by the rate.
    virtual void SetSpeedRate(float /*_changeSpeedRate*/) {}
    // Applies the vector as an impulse, unless the cap is not -1 and the squared speed already exceeds it.
    virtual void AddForce(glm::vec3 /*_vec*/, float /*_maxVelocity*/) {}
};
