#pragma once
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// An island's spinning spikes: sized by the island's spike level, spinning while the level is below the
// row's maximum, and removed for good when it reaches it.
class SpikeCont : public engine::Component {
public:
    engine::Ref<engine::SceneObject> obj_spike;  // scaled, spun and hidden
    engine::Ref<engine::ParticleBurst> eff_levelup;
    bool isActive = false;
    int islandIndex = 0;
    engine::Tween tween_rorate;

    static constexpr float kSpinSeconds = 7.5f;

    void Initialize(int _islandIndex, int _spikeLevel);
    // _setRate: the new size rate, or -1 when _isActive is false.
    void LevelUp(float _setRate, bool _isActive);
};
