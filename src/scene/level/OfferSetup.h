#pragma once
#include "engine/scene/SceneObject.h"
#include "field/BallGenerator.h"
#include "field/GateCont_SP.h"

namespace scene {

// The offline-earnings and special-offer managers on the managers' object, with their tuning; the special
// offer drives the level's offer generator and offer gate.
void AddOfferManagers(engine::SceneObject& managers, BallGenerator& offerGenerator, GateCont_SP& offerGate);

}  // namespace scene
