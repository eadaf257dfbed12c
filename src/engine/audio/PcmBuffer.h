#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Stereo float samples (-1..1), interleaved left/right, at one sample rate.
struct PcmBuffer {
    int sampleRate = 44100;
    std::vector<float> samples;

    PcmBuffer() = default;
    PcmBuffer(int rate, float seconds);

    std::size_t frames() const { return samples.size() / 2; }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate); }
    // The largest magnitude of any sample.
    float Peak() const;
    // Multiplies every sample.
    void Scale(float gain);
};

}  // namespace engine
