/*
 * A level sets the turning speed, and OnFrame adds it to an angle that replaces z, while x and y
 * stay as read on the first frame.
 */
#include "field/StageCont_Island2.h"

#include "engine/time/Time.h"

void StageCont_Island2::Initialize(int _level) {
    InitializeSteps(isActive, _level, [&] { setRotateSpeed = Speed(_level); });
}

void StageCont_Island2::LevelUp(int _level) {
    LevelUpSteps(isActive, _level, [&] { setRotateSpeed = Speed(_level); });
}

std::string StageCont_Island2::GetParam(int _level) { return PercentText(Speed(_level) / initialSpeed); }

void StageCont_Island2::OnFirstFrame() {
    // Only x and y of this reading last: OnFrame overwrites z with setAngle, which starts at 0.
    if (target_rotate) setRotation = target_rotate->transform().localEulerAngles();
}

void StageCont_Island2::OnFrame() {
    if (!isActive) return;
    float a = setAngle + setRotateSpeed * engine::Time::deltaTime();
    if (a >= 360.0f) a = 0.0f;  // the excess is dropped
    setAngle = a;
    setRotation.z = a;
    if (target_rotate) target_rotate->transform().SetLocalEulerAngles(glm::vec3(setRotation.x, setRotation.y, a));
}
