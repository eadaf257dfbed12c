#pragma once
#include <vector>

namespace engine {

// One struck or held note built from partials: a soft attack, an exponential decay and a smooth release,
// so it starts and ends without a click.
struct Tone {
    // A partial at a multiple of the note's frequency; it dies away `decayFactor` times faster than the note.
    struct Partial {
        float ratio = 1.0f;
        float gain = 1.0f;
        float decayFactor = 1.0f;
    };

    float start = 0.0f;       // seconds into the buffer
    float frequency = 440.0f; // Hz
    float length = 0.5f;      // seconds from the start to the end of the release
    float attack = 0.005f;    // seconds of rise (raised cosine)
    float release = 0.05f;    // seconds of fall at the end (raised cosine)
    float decay = 0.0f;       // seconds for the level to fall to 1/e; 0 holds it
    float gain = 0.2f;        // peak level of the sum of partials before panning
    float pan = 0.0f;         // -1 left .. 1 right (equal power)
    float glide = 1.0f;       // the pitch starts at this multiple and slides to 1 over glideTime
    float glideTime = 0.0f;
    float vibratoDepth = 0.0f;  // pitch deviation as a fraction (0.003: a gentle waver)
    float vibratoRate = 5.0f;   // Hz
    std::vector<Partial> partials;  // none: the plain fundamental
};

}  // namespace engine
