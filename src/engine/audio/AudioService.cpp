/*
 * Converts PCM clips to the device's format and plays them on SDL_mixer channels lent out by
 * number. Get builds the single service in Slot and thereby opens the device; a caller then
 * acquires a channel and passes it to Play, Stop and SetVolume. If opening fails, open_ stays
 * false and those calls do nothing. The mixer reads clip samples and fade state through raw
 * pointers from its own thread, so a channel is halted before either is replaced or freed.
 */
#include "engine/audio/AudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioService>& Slot() {
    static std::unique_ptr<AudioService> service;
    return service;
}
// Counts failed openings too. The first service gets 1, so a holder's initial 0 matches none.
int openings = 0;

constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // NaN too
    // SDL_mixer's full volume is 128, so 0.5 gives 64 and anything above 1 gives 128.
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioService::AudioService() : generation_(++openings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: no audio subsystem: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Error(std::string("audio: no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The device may run with other values than those requested, so clip conversion and fades use
    // what is read back here.
    Mix_QuerySpec(&rate_, &format, &channels_);
    sixteenBit_ = format == AUDIO_S16SYS;
    // Drops the mixer's default channels, so that its count and channelUsed_ both start at zero
    // and grow together in AcquireChannel.
    Mix_AllocateChannels(0);
    open_ = true;
}

AudioService::~AudioService() {
    if (!open_) return;
    // Runs before the members are destroyed, while the clip samples and fades still exist.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioService& AudioService::Get() {
    auto& slot = Slot();
    if (!slot) slot.reset(new AudioService());
    return *slot;
}

AudioService* AudioService::Existing() { return Slot().get(); }

void AudioService::Shutdown() { Slot().reset(); }

void AudioService::StopClip(const Mix_Chunk* chunk) {
    for (int c = 0; c < static_cast<int>(channelUsed_.size()); ++c)
        if (Mix_GetChunk(c) == chunk) Mix_HaltChannel(c);
}

void AudioService::RegisterClip(int id, const PcmBuffer& pcm) {
    if (!open_) return;
    auto found = clips_.find(id);
    if (found != clips_.end()) {
        // Must come before the erase: the chunk being played points into the clip's own sample
        // vector.
        StopClip(found->second.chunk.get());
        clips_.erase(found);
    }
    // Resampled by nearest frame when the device runs at another rate than the clip was made for.
    const double step = static_cast<double>(pcm.sampleRate) / static_cast<double>(rate_);
    // A 22050 Hz clip on a 44100 Hz device has step 0.5, so 100 frames become 200 and each source
    // frame is used twice.
    const auto frames = static_cast<std::size_t>(static_cast<double>(pcm.frames()) / step);
    Clip clip;
    clip.data.resize(frames * static_cast<std::size_t>(channels_));
    for (std::size_t f = 0; f < frames; ++f) {
        // The minimum keeps a rounded index inside the clip. An empty clip gives no frames, so the
        // subtraction is never reached.
        const std::size_t src = std::min(pcm.frames() - 1, static_cast<std::size_t>(static_cast<double>(f) * step));
        for (int c = 0; c < channels_; ++c) {
            // Even device channels take the left sample and odd ones the right.
            const float s = std::clamp(pcm.samples[src * 2 + static_cast<std::size_t>(c % 2)], -1.0f, 1.0f);
            clip.data[f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(std::lround(s * 32767.0f));
        }
    }
    clip.chunk = std::make_unique<Mix_Chunk>();
    // Zero marks the samples as not owned by the mixer. They belong to clip.data, whose heap
    // buffer stays where it is when the clip is moved into the map, so abuf remains valid.
    clip.chunk->allocated = 0;
    clip.chunk->abuf = reinterpret_cast<Uint8*>(clip.data.data());
    clip.chunk->alen = static_cast<Uint32>(clip.data.size() * sizeof(std::int16_t));
    clip.chunk->volume = MIX_MAX_VOLUME;
    clips_.emplace(id, std::move(clip));
}

int AudioService::AcquireChannel() {
    if (!open_) return -1;
    for (std::size_t c = 0; c < channelUsed_.size(); ++c)
        if (!channelUsed_[c]) {
            channelUsed_[c] = true;
            return static_cast<int>(c);
        }
    // With every channel taken, eight more are added and the repeated call returns the first of
    // them: the ninth holder gets channel 8.
    channelUsed_.resize(channelUsed_.size() + 8, false);
    while (fades_.size() < channelUsed_.size()) fades_.push_back(std::make_unique<FadeIn>());
    Mix_AllocateChannels(static_cast<int>(channelUsed_.size()));
    return AcquireChannel();
}

void AudioService::ReleaseChannel(int channel) {
    if (!open_ || channel < 0 || channel >= static_cast<int>(channelUsed_.size())) return;
    Mix_HaltChannel(channel);
    channelUsed_[static_cast<std::size_t>(channel)] = false;
}

// Runs as a mixer effect on each block of a channel's output. The position is kept in `done`, so
// the ramp continues from block to block: with 22050 rise frames, frame 11025 is scaled by 0.5.
// Once `done` reaches `frames`, samples pass unchanged.
void AudioService::RiseFromSilence(int, void* stream, int bytes, void* fade) {
    FadeIn& rise = *static_cast<FadeIn*>(fade);
    auto* samples = static_cast<std::int16_t*>(stream);
    const auto channels = static_cast<std::size_t>(rise.channels);
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(std::int16_t) / channels;
    for (std::size_t f = 0; f < frames && rise.done < rise.frames; ++f, ++rise.done) {
        const float gain = static_cast<float>(rise.done) / static_cast<float>(rise.frames);
        for (std::size_t c = 0; c < channels; ++c) {
            std::int16_t& s = samples[f * channels + c];
            s = static_cast<std::int16_t>(std::lround(static_cast<float>(s) * gain));
        }
    }
}

void AudioService::Play(int channel, int clipId, float volume, bool loop, float fadeInSeconds) {
    if (!open_ || channel < 0) return;
    auto found = clips_.find(clipId);
    Mix_HaltChannel(channel);
    // Effects end with a play; one left from a play that never started would apply twice.
    Mix_UnregisterAllEffects(channel);
    // Checked after the halt, so an unknown clip id still silences the channel.
    if (found == clips_.end()) return;
    Mix_Volume(channel, MixerVolume(volume));
    const auto riseFrames = static_cast<std::size_t>(std::max(0.0f, fadeInSeconds) * static_cast<float>(rate_));
    if (riseFrames > 0 && sixteenBit_) {
        FadeIn& rise = *fades_[static_cast<std::size_t>(channel)];
        rise = FadeIn{riseFrames, 0, channels_};
        // Registered before the play starts, so that even the first block is faded.
        Mix_RegisterEffect(channel, &AudioService::RiseFromSilence, nullptr, &rise);
    }
    Mix_PlayChannel(channel, found->second.chunk.get(), loop ? -1 : 0);
}

void AudioService::Stop(int channel) {
    if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

bool AudioService::IsPlaying(int channel) const { return open_ && channel >= 0 && Mix_Playing(channel) != 0; }

void AudioService::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace engine
