/*
 * Creates silent stereo buffers of a given duration and measures or scales their samples.
 */
#include "engine/audio/PcmBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

PcmBuffer::PcmBuffer(int rate, float seconds) : sampleRate(rate) {
    // Rounds to the nearest frame: 0.1 s at 44100 Hz gives 4410; negative durations give none.
    const auto n = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate) + 0.5f);
    samples.assign(n * 2, 0.0f);
}

float PcmBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void PcmBuffer::Scale(float gain) {
    for (float& s : samples) s *= gain;
}

}  // namespace engine
