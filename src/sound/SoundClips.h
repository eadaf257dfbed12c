#pragma once
#include <map>

#include "engine/audio/PcmBuffer.h"

// The game's sounds, made by code at start-up under the clip ids the sound catalogue gives its rows:
// a bubbly pop per generator 1 to 7 (each a step higher on one pentatonic scale), the soft button tap (10),
// the ball-tap chime (11), the special-ball sparkle (12) and the calm music loop of the field (music row 0).
class SoundClips {
public:
    // Clip id -> sound, made at the given sample rate.
    static std::map<int, engine::PcmBuffer> Make(int sampleRate);
    // Makes every clip once per run and hands it to the audio device (nothing without a device).
    static void RegisterAll();

    // The pitch of generator n's pop (n from 1 to 7), Hz.
    static float SpawnPitch(int generatorIndex);
};
