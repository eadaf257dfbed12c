#include "sound/SoundClips.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/Synth.h"
#include "masterdata/DataBase.h"

using engine::PcmBuffer;
using engine::Synth;
using engine::Tone;

namespace {

// Equal-tempered pitch of a MIDI note number (69: A4 = 440 Hz).
float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Peak levels of the finished clips: the pops sit over the music, the interface sounds a little under.
constexpr float kSpawnPeak = 0.38f;
constexpr float kClickPeak = 0.32f;
constexpr float kChimePeak = 0.32f;
constexpr float kSparklePeak = 0.32f;
constexpr float kMusicPeak = 0.32f;

// F major pentatonic from C6 up: C6 D6 F6 G6 A6 C7 D7.
constexpr std::array<int, 7> kSpawnNotes{84, 86, 89, 91, 93, 96, 98};

void Normalize(PcmBuffer& clip, float peak) {
    const float now = clip.Peak();
    if (now > 0.0f) clip.Scale(peak / now);
}

// A round bubble: the pitch slides up into the note; a soft octave above fades first, one below gives body.
PcmBuffer Pop(int rate, float pitch) {
    PcmBuffer clip(rate, 0.42f);
    Tone body;
    body.frequency = pitch;
    body.length = 0.40f;
    body.attack = 0.004f;
    body.release = 0.12f;
    body.decay = 0.10f;
    body.glide = 0.62f;
    body.glideTime = 0.035f;
    body.gain = 1.0f;
    body.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.22f, 2.5f}, {0.5f, 0.18f, 0.8f}};
    Synth::AddTone(clip, body);
    Normalize(clip, kSpawnPeak);
    return clip;
}

// A soft wooden tap.
PcmBuffer Click(int rate) {
    PcmBuffer clip(rate, 0.16f);
    Tone knock;
    knock.frequency = 660.0f;
    knock.length = 0.14f;
    knock.attack = 0.002f;
    knock.release = 0.06f;
    knock.decay = 0.032f;
    knock.glide = 1.35f;
    knock.glideTime = 0.012f;
    knock.gain = 1.0f;
    knock.partials = {{1.0f, 1.0f, 1.0f}, {2.76f, 0.25f, 3.0f}};
    Synth::AddTone(clip, knock);
    Normalize(clip, kClickPeak);
    return clip;
}

// Bell-like note: a clear fundamental with quickly fading upper partials.
Tone Bell(float start, float pitch, float decay, float length, float gain, float pan) {
    Tone t;
    t.start = start;
    t.frequency = pitch;
    t.length = length;
    t.attack = 0.003f;
    t.release = length * 0.4f;
    t.decay = decay;
    t.gain = gain;
    t.pan = pan;
    t.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 2.0f}, {3.0f, 0.12f, 3.5f}, {4.16f, 0.06f, 5.0f}};
    return t;
}

// Two rising notes, a fifth apart.
PcmBuffer Chime(int rate) {
    PcmBuffer clip(rate, 0.80f);
    Synth::AddTone(clip, Bell(0.00f, Note(81), 0.16f, 0.45f, 0.8f, -0.15f));
    Synth::AddTone(clip, Bell(0.07f, Note(88), 0.20f, 0.55f, 1.0f, 0.15f));
    Synth::AddEcho(clip, 0.11f, 0.28f, 0.30f);
    Normalize(clip, kChimePeak);
    return clip;
}

// A quick upward sparkle over four notes.
PcmBuffer Sparkle(int rate) {
    PcmBuffer clip(rate, 1.0f);
    const int notes[4] = {84, 89, 93, 96};
    for (int i = 0; i < 4; ++i)
        Synth::AddTone(clip, Bell(0.055f * static_cast<float>(i), Note(notes[i]), 0.14f, 0.45f, 0.7f + 0.1f * i,
                                  -0.45f + 0.3f * static_cast<float>(i)));
    Synth::AddEcho(clip, 0.13f, 0.32f, 0.32f);
    Normalize(clip, kSparklePeak);
    return clip;
}

// The field's music: eight bars at 84 beats a minute in F major, a warm pad, a soft bass, a kalimba-like
// arpeggio and a slow bell tune, made to loop without a seam.
PcmBuffer Music(int rate) {
    constexpr float kBeat = 60.0f / 84.0f;
    constexpr float kBar = 4.0f * kBeat;
    constexpr int kBars = 8;
    PcmBuffer loop(rate, kBar * kBars);

    struct Chord {
        int root;                // bass note
        std::array<int, 4> pad;  // the held voicing
        std::array<int, 4> arp;  // arpeggio notes, played up and back
    };
    // F  Dm  Bb  C  F  Am  Bb  C(sus)
    const std::array<Chord, kBars> chords{{
        {41, {53, 57, 60, 64}, {65, 69, 72, 76}},
        {38, {53, 57, 62, 65}, {62, 65, 69, 74}},
        {46, {53, 58, 62, 65}, {65, 70, 74, 77}},
        {48, {52, 55, 60, 64}, {64, 67, 72, 76}},
        {41, {53, 57, 60, 64}, {65, 69, 72, 76}},
        {45, {52, 57, 60, 64}, {64, 69, 72, 76}},
        {46, {53, 58, 62, 65}, {65, 70, 74, 77}},
        {48, {53, 55, 60, 65}, {65, 67, 72, 77}},
    }};

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = chords[static_cast<std::size_t>(bar)];
        const float t0 = kBar * static_cast<float>(bar);
        // Pad: slow swell, overlapping the next bar a little.
        for (int i = 0; i < 4; ++i) {
            Tone pad;
            pad.start = t0;
            pad.frequency = Note(c.pad[static_cast<std::size_t>(i)]);
            pad.length = kBar + 0.6f;
            pad.attack = 0.7f;
            pad.release = 0.9f;
            pad.gain = 0.055f;
            pad.pan = -0.5f + static_cast<float>(i) / 3.0f;
            pad.vibratoDepth = 0.0025f;
            pad.vibratoRate = 4.2f + 0.3f * static_cast<float>(i);
            pad.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.22f, 1.0f}, {3.0f, 0.06f, 1.0f}};
            Synth::AddTone(loop, pad, true);
        }
        // Bass on beats one and three.
        for (int half = 0; half < 2; ++half) {
            Tone bass;
            bass.start = t0 + 2.0f * kBeat * static_cast<float>(half);
            bass.frequency = Note(c.root);
            bass.length = 2.0f * kBeat;
            bass.attack = 0.012f;
            bass.release = 0.25f;
            bass.decay = 0.9f;
            bass.gain = half == 0 ? 0.20f : 0.15f;
            bass.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 1.5f}, {3.0f, 0.1f, 2.0f}};
            Synth::AddTone(loop, bass, true);
        }
        // Arpeggio in eighths: up the chord and back.
        const int order[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int step = 0; step < 8; ++step) {
            Tone pluck;
            pluck.start = t0 + 0.5f * kBeat * static_cast<float>(step);
            pluck.frequency = Note(c.arp[static_cast<std::size_t>(order[step])]);
            pluck.length = 0.9f;
            pluck.attack = 0.004f;
            pluck.release = 0.3f;
            pluck.decay = 0.28f;
            pluck.gain = step % 2 == 0 ? 0.075f : 0.055f;
            pluck.pan = step % 2 == 0 ? -0.35f : 0.35f;
            pluck.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.18f, 2.5f}, {4.0f, 0.05f, 5.0f}};
            Synth::AddTone(loop, pluck, true);
        }
    }
    // The tune: (bar, beat, note, beats), kept at or below A5.
    struct Step {
        float bar, beat;
        int note;
        float beats;
    };
    const Step tune[] = {
        {0, 0, 72, 1.5f}, {0, 1.5f, 69, 0.5f}, {0, 2, 72, 2},   {1, 0, 74, 1.5f}, {1, 1.5f, 72, 0.5f},
        {1, 2, 69, 2},    {2, 0, 70, 1},       {2, 1, 74, 1},   {2, 2, 77, 2},    {3, 0, 76, 3},
        {4, 0, 72, 1.5f}, {4, 1.5f, 69, 0.5f}, {4, 2, 65, 2},   {5, 0, 69, 1},    {5, 1, 72, 1},
        {5, 2, 76, 2},    {6, 0, 74, 1},       {6, 1, 72, 1},   {6, 2, 70, 2},    {7, 0, 72, 2.5f},
        {7, 2.5f, 67, 1.5f},
    };
    for (const Step& s : tune) {
        const float start = (s.bar * 4.0f + s.beat) * kBeat;
        Synth::AddTone(loop, Bell(start, Note(s.note), 0.55f, s.beats * kBeat + 0.5f, 0.10f, 0.1f), true);
    }
    Synth::AddEcho(loop, kBeat * 0.75f, 0.35f, 0.28f, true);
    Normalize(loop, kMusicPeak);
    return loop;
}

}  // namespace

float SoundClips::SpawnPitch(int generatorIndex) {
    const int i = generatorIndex < 1 ? 0 : (generatorIndex > 7 ? 6 : generatorIndex - 1);
    return Note(kSpawnNotes[static_cast<std::size_t>(i)]);
}

std::map<int, PcmBuffer> SoundClips::Make(int sampleRate) {
    std::map<int, PcmBuffer> clips;
    for (int n = 1; n <= 7; ++n) clips.emplace(n, Pop(sampleRate, SpawnPitch(n)));
    clips.emplace(10, Click(sampleRate));
    clips.emplace(11, Chime(sampleRate));
    clips.emplace(12, Sparkle(sampleRate));
    clips.emplace(DataBase::kMusicClipBase + 0, Music(sampleRate));
    return clips;
}

void SoundClips::RegisterAll() {
    static int registeredFor = 0;  // the device opening the clips were handed to
    engine::AudioService& audio = engine::AudioService::Get();
    if (!audio.available() || registeredFor == audio.generation()) return;
    for (auto& [id, clip] : Make(audio.sampleRate())) audio.RegisterClip(id, clip);
    registeredFor = audio.generation();
}
