#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ForceArea;
class TweenAnimation;

// The common base of the island stage gimmicks. The island calls only Initialize, LevelUp and GetParam.
class StageBase : public engine::Component {
public:
    int index = 0;  // never set by the game
    int level = 0;  // the gimmick level last given
    engine::Ref<engine::ParticleBurst> eff_Enhance;

    virtual void Initialize(int _level);
    // Stores the level and restarts the enhance effect.
    virtual void LevelUp(int _level);
    // The effect of a level as the menu shows it; the base has none.
    virtual std::string GetParam(int level);

    std::pair<int, int> GetState() const { return {index, level}; }

    // Speed curve of the moving gimmicks: maxSpeed - (maxSpeed - initialSpeed) x levelUpRate^(L - 1).
    static float SpeedCurve(float initialSpeed, float maxSpeed, float levelUpRate, int L);
    // Wait curve of island 3: waitTime_lvMax + (waitTime_initial - waitTime_lvMax) x levelUpRate^(L - 1).
    static float WaitCurve(float waitTime_initial, float waitTime_lvMax, float levelUpRate, int L);
    // "{0}%" with the integer part of ratio x 100.
    static std::string PercentText(float ratio);

protected:
    // The level steps that the gimmicks share. Initialize: level 0 clears `active` and does nothing else;
    // above 0, `start` runs, `active` is set, the base Initialize stores the level and `apply` sets the
    // level's values.
    template <class Start, class Apply>
    void InitializeSteps(bool& active, int _level, Start&& start, Apply&& apply) {
        if (_level == 0) {
            active = false;
            return;
        }
        start();
        active = true;
        StageBase::Initialize(_level);
        apply();
    }
    template <class Apply>
    void InitializeSteps(bool& active, int _level, Apply&& apply) {
        InitializeSteps(active, _level, [] {}, apply);
    }
    // LevelUp: `active` = (level != 0), `apply`, then the base LevelUp.
    template <class Apply>
    void LevelUpSteps(bool& active, int _level, Apply&& apply) {
        active = _level != 0;
        apply();
        StageBase::LevelUp(_level);
    }

    // Islands 4 and 5: their prepared animations start when the island comes up, and their level drives
    // the speed of their force areas.
    static void PlayAll(const std::vector<engine::Ref<TweenAnimation>>& anims);
    static void DriveForceAreas(std::span<const engine::Ref<ForceArea>> areas, float speed);
};
