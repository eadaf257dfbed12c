#pragma once
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "field/IGetRate.h"

// The paying trigger of an island. The island's gate-count level decides whether it is on, its gate-rate
// level its base rate; while a gate-rate buff runs, a gate that is on adds the buff's points to its rate
// and shows its label in red.
class GateCont : public engine::Component, public IGetRate {
public:
    float gateRate_base = 1.0f;       // base rate as a multiplier (1.5 = 150 %)
    float gateRate = 1.0f;            // total rate, paid by Get_Rate
    bool currentActiveState = false;  // the gate is on
    int islandIndex = 0;
    int gateIndex = 0;  // 1-based number of this gate on its island
    engine::Ref<engine::Collider> col;            // the paying trigger, tagged "BallPass"
    engine::Ref<engine::SceneObject> obj_active;  // the visible body, shown while on
    engine::Ref<engine::WorldText> tmp_rate;      // the rate label
    engine::Ref<engine::ParticleBurst> eff_openNow;
    engine::Ref<engine::ParticleBurst> eff_active;
    engine::Ref<engine::ParticleBurst> eff_rateEnhance;
    engine::Ref<engine::ParticleBurst> eff_ballPath;

    // Plays the pass effect and returns the total rate.
    float Get_Rate() override;

    void Initialize(int _islandIndex, int _gatelevel, int _gateCount);
    // _setRate: the new base rate in percent.
    void LevelUp_Rate(int _setRate);
    // _setRate: the base rate in percent of the island's current gate-rate level.
    void LevelUp_GateCount(int _gateCount, int _setRate);
    void SetBaseRate(float _setRate);
    // The buff started or ended.
    virtual void GateBonusRateChange();

    void OnFirstFrame() override;

protected:
    // Switches the trigger and the body with the state.
    void SetActiveState(bool on);
    static void PlayEffect(const engine::Ref<engine::ParticleBurst>& effect);
    void SetLabel(std::string text);

private:
    void RefreshRate();
};
