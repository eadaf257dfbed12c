#pragma once
#include "engine/scene/SceneObject.h"
#include "field/MiniIslandBase.h"
#include "field/MiniIslandBonusType.h"

namespace scene {

// Builds the mini-island beside an island: a small floating island with the picture of its bonus, a stone
// dome with a padlock while locked, a light beam, halo and sparkles while ready, a red ring while its buff
// runs, and an invisible box that takes taps; then puts its component on it.
class MiniIslandBuilder {
public:
    // `islandRoot` is the island's upright root at its lane centre; `kind` chooses the component
    // (coin, gem or gate-rate buff).
    static MiniIslandBase& Build(engine::SceneObject& islandRoot, int islandIndex, MiniIslandBonusType kind,
                                 float cooltime);
};

}  // namespace scene
