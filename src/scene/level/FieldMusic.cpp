/*
 * Polls until the volumes are read, then plays the chosen row.
 */
#include "scene/level/FieldMusic.h"

#include "sound/SoundManager.h"

void FieldMusic::OnFirstFrame() { StartOnceTheVolumesAreRead(); }

engine::Task<> FieldMusic::StartOnceTheVolumesAreRead() {
    co_await engine::WaitUntil([] {
        // A missing manager ends the wait too, and nothing is played.
        const SoundManager* sound = SoundManager::Inst();
        return !sound || sound->settingsRead();
    });
    if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM(index);
}
