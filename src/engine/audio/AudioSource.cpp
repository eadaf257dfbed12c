/*
 * Plays through one channel borrowed from AudioService, acquired by the first Play that has a
 * clip. Held checks the stored generation before the channel is used, so a number from a closed
 * device is neither touched nor released, and the next Play acquires a new one. SetVolume and Stop
 * never open the device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::OnDestroyed() { Release(); }

AudioService* AudioSource::Held() const {
    AudioService* service = AudioService::Existing();
    return channel_ >= 0 && service && service->generation() == generation_ ? service : nullptr;
}

void AudioSource::Release() {
    if (AudioService* service = Held()) service->ReleaseChannel(channel_);
    // OnDestroyed and the destructor both come here; the reset makes a second call harmless.
    channel_ = -1;
}

int AudioSource::Channel() {
    if (!Held()) {
        AudioService& service = AudioService::Get();
        channel_ = service.AcquireChannel();
        generation_ = service.generation();
    }
    return channel_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (AudioService* service = Held()) service->SetVolume(channel_, volume_);
}

void AudioSource::Play() {
    if (clip_ == kNoClip) {
        Stop();
        return;
    }
    AudioService::Get().Play(Channel(), clip_, volume_, loop_, fadeIn_);
}

void AudioSource::Stop() {
    if (AudioService* service = Held()) service->Stop(channel_);
}

bool AudioSource::isPlaying() const {
    const AudioService* service = Held();
    return service && service->IsPlaying(channel_);
}

}  // namespace engine
