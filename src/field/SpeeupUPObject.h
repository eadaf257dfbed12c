#pragma once
#include "engine/scene/Component.h"

// A pad that multiplies the velocity of a ball once, each time the ball enters its trigger.
class SpeeupUPObject : public engine::Component {
public:
    float setSpeedRate = 2.0f;

    void OnTriggerEnter(engine::Collider& other) override;
};
