#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "field/ForceArea.h"
#include "field/StageBase.h"
#include "field/TweenAnimation.h"

// Island 5: prepared animations started when the island comes up, and force areas driven at the
// gimmick speed.
class StageCont_Island5 : public StageBase {
public:
    bool isActive = false;
    float initialSpeed = 1.0f;
    float maxSpeed = 1.0f;
    float levelUpRate = 1.0f;
    std::vector<engine::Ref<TweenAnimation>> activeAnims;
    std::vector<engine::Ref<ForceArea>> mForceAreas;
    float setMoveSpeed = 0.0f;

    void Initialize(int _level) override;
    void LevelUp(int _level) override;
    std::string GetParam(int _level) override;

    float Speed(int L) const { return SpeedCurve(initialSpeed, maxSpeed, levelUpRate, L); }

private:
    void SetSpeed(int _level);
};
