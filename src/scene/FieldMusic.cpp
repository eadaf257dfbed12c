/*
 * Asks the sound manager once, on the first frame, to play the row; without a manager nothing
 * plays.
 */
#include "scene/FieldMusic.h"

#include "sound/SoundManager.h"

void FieldMusic::OnFirstFrame() {
    if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM(index);
}
