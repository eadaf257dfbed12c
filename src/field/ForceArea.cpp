/*
 * Pushes balls in the trigger, squaring the speed cap because AddForce compares squared speeds.
 */
#include "field/ForceArea.h"

#include "field/FieldContact.h"

void ForceArea::OnTriggerStay(engine::Collider& other) {
    ISpeedUp* ball = FieldContact::SpeedUpOf(other);
    if (!ball) return;
    ball->AddForce(forceVec * setSpeedRate, setSpeedRate * setSpeedRate);
}
