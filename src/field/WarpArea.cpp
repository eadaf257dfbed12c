/*
 * The object moved is the one BodyObject gives for the collider; without a target it stays put and
 * an error is logged.
 */
#include "field/WarpArea.h"

#include "engine/log/Log.h"
#include "field/FieldContact.h"

void WarpArea::OnTriggerEnter(engine::Collider& other) {
    if (!targetPosi) {
        engine::Log::Error("WarpArea " + object().name() + " has no target");
        return;
    }
    FieldContact::BodyObject(other).transform().SetPosition(targetPosi->transform().position());
}
