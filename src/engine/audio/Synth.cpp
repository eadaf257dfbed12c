/*
 * Mixes notes and echoes into a stereo buffer by adding to what is already there. AddTone runs one
 * oscillator per partial, shapes their sum with the attack and release, and pans it. AddEcho
 * repeats whatever the buffer holds when called, so it belongs after the notes it should echo.
 * Neither limits the sum, which can pass 1 when notes overlap.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr std::size_t kBlock = 32;  // frames between pitch updates

// Goes from 0 through 0.5 at the midpoint to 1, level at both ends, so a ramp has no corner that
// would click.
float RaisedCosine(float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f)); }

}  // namespace

void Synth::AddTone(PcmBuffer& out, const Tone& tone, bool wrap) {
    const std::size_t total = out.frames();
    if (total == 0 || tone.length <= 0.0f) return;
    const float rate = static_cast<float>(out.sampleRate);
    const auto first = static_cast<std::size_t>(std::max(0.0f, tone.start) * rate);
    const auto count = static_cast<std::size_t>(tone.length * rate);
    // Maps pan -1..1 to an angle of 0..pi/2. The factor sqrt(2) makes both sides 1 at the centre,
    // and one side about 1.41 when panned fully.
    const float angle = (std::clamp(tone.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
    const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
    const float dt = 1.0f / rate;

    struct Osc {
        float ratio, gain, decayPerFrame, level;
        float re = 1.0f, im = 0.0f;  // phase as a unit vector, turned by a rotation each frame
    };
    std::vector<Osc> osc;
    float norm = 0.0f;
    static const std::vector<Tone::Partial> kFundamental{Tone::Partial{}};
    for (const Tone::Partial& p : tone.partials.empty() ? kFundamental : tone.partials) {
        // At 44100 Hz the limit is 19845 Hz, so the 50th multiple of 440 Hz is left out. The test
        // uses the note's base pitch, without glide or vibrato.
        if (tone.frequency * p.ratio >= rate * 0.45f) continue;  // above what the rate can carry
        // The factor for one frame: multiplied up over tone.decay seconds it comes to 1/e, or in
        // half that time with a decayFactor of 2.
        const float decay = tone.decay > 0.0f ? std::exp(-dt * p.decayFactor / tone.decay) : 1.0f;
        osc.push_back({p.ratio, p.gain, decay, 1.0f});
        norm += std::fabs(p.gain);
    }
    if (osc.empty() || norm <= 0.0f) return;
    // Dividing by the summed magnitudes keeps the partials together within tone.gain, even when
    // all peak at once.
    const float gain = tone.gain / norm;

    for (std::size_t i = 0; i < count; i += kBlock) {
        const float t = static_cast<float>(i) * dt;
        float pitch = tone.frequency;
        // With glide 2 a 440 Hz note starts at 880 Hz, passes 660 Hz halfway and settles at 440
        // Hz.
        if (tone.glideTime > 0.0f && t < tone.glideTime)
            pitch *= tone.glide + (1.0f - tone.glide) * RaisedCosine(t / tone.glideTime);
        if (tone.vibratoDepth > 0.0f) pitch *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
        struct Step {
            float c, s;
        };
        Step steps[16];
        // Keeps the index within steps, so at most 16 partials sound.
        const std::size_t n = std::min<std::size_t>(osc.size(), 16);
        for (std::size_t k = 0; k < n; ++k) {
            const float w = kTwoPi * pitch * osc[k].ratio * dt;
            steps[k] = {std::cos(w), std::sin(w)};
        }
        const std::size_t end = std::min(count, i + kBlock);
        for (std::size_t j = i; j < end; ++j) {
            const float tj = static_cast<float>(j) * dt;
            float env = 1.0f;
            if (tone.attack > 0.0f && tj < tone.attack) env = RaisedCosine(tj / tone.attack);
            const float untilEnd = tone.length - tj;
            if (tone.release > 0.0f && untilEnd < tone.release) env *= RaisedCosine(untilEnd / tone.release);
            float v = 0.0f;
            for (std::size_t k = 0; k < n; ++k) {
                Osc& o = osc[k];
                v += o.im * o.gain * o.level;
                // Turns the phase by one frame's angle without a sine call per sample. The old re
                // is still needed for im, hence the temporary. A pitch change alters only the
                // angle, so the wave continues without a jump.
                const float re = o.re * steps[k].c - o.im * steps[k].s;
                o.im = o.re * steps[k].s + o.im * steps[k].c;
                o.re = re;
                o.level *= o.decayPerFrame;
            }
            v *= gain * env;
            std::size_t f = first + j;
            if (f >= total) {
                if (!wrap) break;
                // In a loop of 100 frames, frame 130 lands on 30.
                f %= total;
            }
            out.samples[f * 2] += v * left;
            out.samples[f * 2 + 1] += v * right;
        }
        // Keeps the rotating phases on the unit circle.
        for (std::size_t k = 0; k < n; ++k) {
            const float m = std::sqrt(osc[k].re * osc[k].re + osc[k].im * osc[k].im);
            if (m > 0.0f) {
                osc[k].re /= m;
                osc[k].im /= m;
            }
        }
    }
}

void Synth::AddEcho(PcmBuffer& out, float delay, float feedback, float wet, bool wrap) {
    const std::size_t total = out.frames();
    const auto d = static_cast<std::size_t>(delay * static_cast<float>(out.sampleRate));
    if (total == 0 || d == 0 || d >= total) return;
    // A ring of the delay's length, fed with the dry sound; the repeats swap sides each time.
    std::vector<float> ring(d * 2, 0.0f);
    // A copy, so echoes written to the buffer are not fed into the ring a second time.
    const std::vector<float> dry = out.samples;
    const std::size_t passes = wrap ? 2 : 1;  // a loop goes round twice so its start hears its end
    for (std::size_t pass = 0; pass < passes; ++pass)
        for (std::size_t f = 0; f < total; ++f) {
            // The slot is read before it is overwritten, so it holds the sound of d frames ago.
            // Counting on across passes keeps that true over the loop's seam.
            const std::size_t r = (pass * total + f) % d;
            const float l = ring[r * 2], rr = ring[r * 2 + 1];
            if (pass + 1 == passes) {
                out.samples[f * 2] += wet * l;
                out.samples[f * 2 + 1] += wet * rr;
            }
            // Sides cross here: with feedback 0.5, a left pulse of 1 returns as 0.5 on the right
            // after one delay and 0.25 on the left after two, each then scaled by wet.
            ring[r * 2] = dry[f * 2 + 1] * feedback + rr * feedback;
            ring[r * 2 + 1] = dry[f * 2] * feedback + l * feedback;
        }
}

}  // namespace engine
