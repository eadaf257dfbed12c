/*
 * Initialize above level 0 starts the animations and sets the speed; LevelUp renews the speed
 * without starting them again, and SetSpeed hands it to the whole list of areas.
 */
#include "field/StageCont_Island5.h"

void StageCont_Island5::Initialize(int _level) {
    InitializeSteps(isActive, _level, [&] { PlayAll(activeAnims); }, [&] { SetSpeed(_level); });
}

void StageCont_Island5::LevelUp(int _level) {
    LevelUpSteps(isActive, _level, [&] { SetSpeed(_level); });
}

std::string StageCont_Island5::GetParam(int _level) { return PercentText(Speed(_level) / initialSpeed); }

void StageCont_Island5::SetSpeed(int _level) {
    setMoveSpeed = Speed(_level);
    DriveForceAreas(mForceAreas, setMoveSpeed);
}
