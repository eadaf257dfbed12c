/*
 * Initialize at level 0 leaves before the animations start or a speed is set; LevelUp renews the
 * speed without starting them again.
 */
#include "field/StageCont_Island4.h"

void StageCont_Island4::Initialize(int _level) {
    if (_level == 0) {
        isActive = false;
        return;
    }
    for (auto& anim : activeAnims)
        if (anim) anim->Play();
    isActive = true;
    StageBase::Initialize(_level);
    SetSpeed(_level);
}

void StageCont_Island4::LevelUp(int _level) {
    isActive = _level != 0;
    SetSpeed(_level);
    StageBase::LevelUp(_level);
}

std::string StageCont_Island4::GetParam(int _level) { return PercentText(Speed(_level) / initialSpeed); }

void StageCont_Island4::SetSpeed(int _level) {
    setMoveSpeed = Speed(_level);
    // This class hands the area its speed only here, so a level change must pass through SetSpeed.
    if (mForceArea) mForceArea->setSpeedRate = setMoveSpeed;
}
