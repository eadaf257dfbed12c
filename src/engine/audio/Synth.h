#pragma once
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/Tone.h"

namespace engine {

// Builds clips by code: notes mixed into a buffer, and an echo. With `wrap`, whatever runs past the end
// continues at the start, so a loop's tails carry over its seam.
class Synth {
public:
    static void AddTone(PcmBuffer& out, const Tone& tone, bool wrap = false);
    // A ping-pong echo: each repeat `delay` seconds later, `feedback` times as loud, mixed in at `wet`.
    static void AddEcho(PcmBuffer& out, float delay, float feedback, float wet, bool wrap = false);
};

}  // namespace engine
