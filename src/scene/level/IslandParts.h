#pragma once
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "field/ForceArea.h"
#include "field/StageBase.h"
#include "scene/level/Deck.h"

namespace scene {

// The objects of one gate, before its component is wired.
struct GateParts {
    int gateIndex = 0;
    engine::SceneObject* gate = nullptr;  // carries the paying trigger
    engine::BoxCollider* trigger = nullptr;
    engine::SceneObject* body = nullptr;  // the arch, shown while the gate is on
    engine::WorldText* label = nullptr;
    engine::ParticleBurst* effOpenNow = nullptr;
    engine::ParticleBurst* effActive = nullptr;
    engine::ParticleBurst* effRateEnhance = nullptr;
    engine::ParticleBurst* effBallPass = nullptr;
};

// The objects of one set of spikes.
struct SpikeParts {
    engine::SceneObject* holder = nullptr;  // where its component goes
    engine::SceneObject* spike = nullptr;   // scaled, spun and hidden
    engine::ParticleBurst* effLevelUp = nullptr;
};

// Everything the wiring of one island needs.
struct IslandParts {
    int islandIndex = 0;
    Deck deck;
    engine::SceneObject* guard = nullptr;
    engine::SceneObject* lockCover = nullptr;
    engine::ParticleBurst* effOpen = nullptr;
    StageBase* stage = nullptr;
    std::vector<GateParts> gates;
    std::vector<SpikeParts> spikes;
    std::vector<ForceArea*> forceAreas;
};

}  // namespace scene
