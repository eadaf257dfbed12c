#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/PcmBuffer.h"

struct Mix_Chunk;

namespace engine {

// The audio device (SDL2_mixer), opened on first use and kept for the whole run: clips by id, and mixer
// channels that audio sources hold. With no device at all it stays silent and nothing reports playing;
// SDL's dummy driver (no sound card, CI) plays in real time like a device.
class AudioService {
public:
    static constexpr int kSampleRate = 44100;

    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // The service, opening the device the first time.
    static AudioService& Get();
    // The service if it is open, without opening it.
    static AudioService* Existing();
    // Closes the device (a disk-driver recording is complete after it); the next Get opens it again, and
    // channels handed out before belong to the closed one.
    static void Shutdown();
    // Counts the openings, so a holder can tell a channel of a closed device.
    int generation() const { return generation_; }

    bool available() const { return open_; }
    int sampleRate() const { return rate_; }

    // Stores a clip under an id (replacing one there, stopping the channels that play it).
    void RegisterClip(int id, const PcmBuffer& pcm);
    bool HasClip(int id) const { return clips_.count(id) != 0; }

    // A mixer channel of its own for a source; -1 without a device.
    int AcquireChannel();
    void ReleaseChannel(int channel);

    // Plays a clip on a channel (from its start; looping when asked) at a volume from 0 to 1. With a fade-in,
    // the clip rises linearly from silence over that many seconds from its start (a loop's later passes play
    // in full); the volume applies on top and may change during the rise.
    void Play(int channel, int clipId, float volume, bool loop, float fadeInSeconds = 0.0f);
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    void SetVolume(int channel, float volume);

private:
    AudioService();
    struct Clip {
        std::vector<std::int16_t> data;
        std::unique_ptr<Mix_Chunk> chunk;
    };
    // The rise of one channel's play: the mixer thread advances it while its effect is registered, and the
    // channel's play sets it up again only after it has halted the channel and removed the effect.
    struct FadeIn {
        std::size_t frames = 0;
        std::size_t done = 0;
        int channels = 2;
    };
    static void RiseFromSilence(int channel, void* stream, int bytes, void* fade);
    void StopClip(const Mix_Chunk* chunk);

    bool open_ = false;
    int generation_ = 0;
    int rate_ = kSampleRate;
    int channels_ = 2;
    bool sixteenBit_ = false;  // the device mixes 16-bit samples (the format the fade-in works on)
    std::map<int, Clip> clips_;
    std::vector<bool> channelUsed_;
    std::vector<std::unique_ptr<FadeIn>> fades_;  // one per channel, kept in place while the mixer may use it
};

}  // namespace engine
