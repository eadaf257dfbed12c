#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "field/StageBase.h"

// Island 2: a part turning about its local z axis at the gimmick speed in degrees per second.
class StageCont_Island2 : public StageBase {
public:
    bool isActive = false;
    float initialSpeed = 1.0f;
    float maxSpeed = 1.0f;
    float levelUpRate = 1.0f;
    engine::Ref<engine::SceneObject> target_rotate;
    float setRotateSpeed = 0.0f;
    float setAngle = 0.0f;
    glm::vec3 setRotation{0.0f};

    void Initialize(int _level) override;
    void LevelUp(int _level) override;
    std::string GetParam(int _level) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    float Speed(int L) const { return SpeedCurve(initialSpeed, maxSpeed, levelUpRate, L); }
};
