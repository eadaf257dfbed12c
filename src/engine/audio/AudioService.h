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

    // Plays a clip on a channel (from its start; looping when asked) at a volume from 0 to 1.
    void Play(int channel, int clipId, float volume, bool loop);
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    void SetVolume(int channel, float volume);

private:
    AudioService();
    struct Clip {
        std::vector<std::int16_t> data;
        std::unique_ptr<Mix_Chunk> chunk;
    };
    void StopClip(const Mix_Chunk* chunk);

    bool open_ = false;
    int generation_ = 0;
    int rate_ = kSampleRate;
    int channels_ = 2;
    std::map<int, Clip> clips_;
    std::vector<bool> channelUsed_;
};

}  // namespace engine
