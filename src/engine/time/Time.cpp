/*
 * Steps the static frame clock: the raw delta is clamped to maxDelta first, then scaled, then
 * summed.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float rawUnscaledDelta) {
    s.unscaledDelta = std::clamp(rawUnscaledDelta, 0.0f, s.maxDelta);
    s.delta = s.unscaledDelta * s.timeScale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    ++s.frameCount;
}

void Time::Reset() { s = TimeState{}; }

}  // namespace engine
