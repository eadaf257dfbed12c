#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "field/StageBase.h"
#include "field/StageElement_Island1.h"

// Island 1: two groups of platforms moving up and down in opposite directions and a swinging rotor,
// driven by one phase that runs at the gimmick speed.
class StageCont_Island1 : public StageBase {
public:
    bool isActive = false;
    float initialSpeed = 1.0f;
    float maxSpeed = 1.0f;
    float levelUpRate = 1.0f;
    float timer = 0.0f;  // phase in radians
    std::vector<engine::Ref<StageElement_Island1>> target_group1;
    std::vector<engine::Ref<StageElement_Island1>> target_group2;
    engine::Ref<engine::SceneObject> trans_rotateObject;
    float moveDeltaY = 2.0f;
    float setRotateSpeed = 0.0f;

    void Initialize(int _level) override;
    void LevelUp(int _level) override;
    std::string GetParam(int _level) override;
    void OnFrame() override;

    float Speed(int L) const { return SpeedCurve(initialSpeed, maxSpeed, levelUpRate, L); }
};
