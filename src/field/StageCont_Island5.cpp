#include "field/StageCont_Island5.h"

void StageCont_Island5::Initialize(int _level) {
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

void StageCont_Island5::LevelUp(int _level) {
    isActive = _level != 0;
    SetSpeed(_level);
    StageBase::LevelUp(_level);
}

std::string StageCont_Island5::GetParam(int _level) { return PercentText(Speed(_level) / initialSpeed); }

void StageCont_Island5::SetSpeed(int _level) {
    setMoveSpeed = Speed(_level);
    for (auto& area : mForceAreas)
        if (area) area->setSpeedRate = setMoveSpeed;
}
