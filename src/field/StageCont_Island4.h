#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "field/ForceArea.h"
#include "field/StageBase.h"
#include "field/TweenAnimation.h"

// Island 4: prepared animations started when the island comes up, and a force area driven at the
// gimmick speed.
class StageCont_Island4 : public StageBase {
public:
    bool isActive = false;
    float initialSpeed = 1.0f;
    float maxSpeed = 1.0f;
    float levelUpRate = 1.0f;
    std::vector<engine::Ref<TweenAnimation>> activeAnims;
    engine::Ref<ForceArea> mForceArea;
    float setMoveSpeed = 0.0f;

    void Initialize(int _level) override;
    void LevelUp(int _level) override;
    std::string GetParam(int _level) override;

    float Speed(int L) const { return SpeedCurve(initialSpeed, maxSpeed, levelUpRate, L); }

private:
    void SetSpeed(int _level);
};
