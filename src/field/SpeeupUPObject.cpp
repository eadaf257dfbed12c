/*
 * Passes setSpeedRate to the entering ball; colliders without ISpeedUp are ignored.
 */
#include "field/SpeeupUPObject.h"

#include "field/FieldContact.h"

void SpeeupUPObject::OnTriggerEnter(engine::Collider& other) {
    if (ISpeedUp* ball = FieldContact::SpeedUpOf(other)) ball->SetSpeedRate(setSpeedRate);
}
