/*
 * A level sets the speed, which OnFrame sums into a phase whose cosine places both groups and the
 * rotor, so they stay in step and a new speed causes no jump.
 */
#include "field/StageCont_Island1.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/time/Time.h"

void StageCont_Island1::Initialize(int _level) {
    InitializeSteps(isActive, _level, [&] { setRotateSpeed = Speed(_level); });
}

void StageCont_Island1::LevelUp(int _level) {
    LevelUpSteps(isActive, _level, [&] { setRotateSpeed = Speed(_level); });
}

std::string StageCont_Island1::GetParam(int _level) { return PercentText(Speed(_level) / initialSpeed); }

void StageCont_Island1::OnFrame() {
    if (!isActive) return;
    timer += setRotateSpeed * engine::Time::deltaTime();
    const float c = std::cos(timer);
    // With moveDeltaY 2, up runs from 0 at phase 0 to 4 at phase pi, while down mirrors it below
    // zero.
    const float up = moveDeltaY * (1.0f - c);
    const float down = moveDeltaY * (c - 1.0f);
    for (auto& e : target_group1)
        if (e) e->SetPosition(glm::vec3(0.0f, up, 0.0f));
    for (auto& e : target_group2)
        if (e) e->SetPosition(glm::vec3(0.0f, down, 0.0f));
    if (trans_rotateObject) {
        // The angle is -90 at phase 0, 0 at a quarter cycle and 90 at half.
        const float degrees = 90.0f - (c + 1.0f) * 90.0f;
        trans_rotateObject->transform().SetLocalRotation(
            glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}
