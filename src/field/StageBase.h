#pragma once
#include <string>
#include <utility>

#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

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
};
