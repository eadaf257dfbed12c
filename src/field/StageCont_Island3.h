#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "field/StageBase.h"

// Island 3: after a wait that shrinks with the level, the wall rises, the stage rises turning, the slider
// slides out, and all go back, in one kept sequence of tweens.
class StageCont_Island3 : public StageBase {
public:
    bool isActive = false;
    float levelUpRate = 1.0f;
    float timer = 0.0f;  // seconds waited since the last cycle
    engine::Ref<engine::SceneObject> obj_stage;
    engine::Ref<engine::SceneObject> obj_stageWall;
    engine::Ref<engine::SceneObject> obj_slider;
    float waitTime_initial = 1.0f;
    float waitTime_lvMax = 1.0f;
    float setWaitTime_seq = 0.0f;
    float moveDeltaY_mainStage = 0.0f;
    float moveDeltaY_wall = 0.0f;
    float moveDeltaX_slider = 0.0f;
    float setMoveTime = 0.0f;
    engine::Sequence seq_moveStage;
    bool isSequenceMod = false;
    bool isMovingNow = false;
    glm::vec3 rotateAngle{0.0f, 360.0f, 0.0f};

    void Initialize(int _level) override;
    void LevelUp(int _level) override;
    std::string GetParam(int _level) override;
    void OnFrame() override;

    float Wait(int L) const { return WaitCurve(waitTime_initial, waitTime_lvMax, levelUpRate, L); }

private:
    void SetParameters(int _level);
    void RunSequence();
    engine::Sequence BuildSequence();
};
