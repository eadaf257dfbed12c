#pragma once
#include "engine/scene/Scene.h"
#include "field/BallGenerator.h"
#include "field/GateCont.h"
#include "field/IslandCont.h"
#include "scene/level/GeneratorParts.h"
#include "scene/level/IslandParts.h"

namespace scene {

// Puts the play field's components on the built objects and sets their scene fields.
class FieldWiring {
public:
    // The ball: sphere collider, rigid body, BallCont, its mesh and its two effects.
    static engine::ObjectTemplate BallTemplate();
    static BallGenerator& Generator(const GeneratorParts& parts, int index);
    // An island gate (GateCont) or the special-offer gate (GateCont_SP); authored off.
    template <typename Gate>
    static Gate& WireGate(const GateParts& parts);
    static IslandCont& Island(engine::SceneObject& root, const IslandParts& parts);
};

}  // namespace scene
