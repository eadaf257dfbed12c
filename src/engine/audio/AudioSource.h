#pragma once
#include "engine/scene/Component.h"

namespace engine {

class AudioService;

// A player of one clip at a time on a mixer channel of its own: clip, volume (0 to 1), loop, fade-in, play, stop.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    static constexpr int kNoClip = -1;

    int clip() const { return clip_; }
    void SetClip(int clipId) { clip_ = clipId; }
    float volume() const { return volume_; }
    // Also changes the sound this source is playing now.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds over which each play rises from silence (0: it starts at once).
    float fadeIn() const { return fadeIn_; }
    void SetFadeIn(float seconds) { fadeIn_ = seconds; }

    // Plays the clip from its start (what played before stops).
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnDestroyed() override;

private:
    // The service while the channel held belongs to it.
    AudioService* Held() const;
    int Channel();
    void Release();

    int clip_ = kNoClip;
    float volume_ = 1.0f;
    bool loop_ = false;
    float fadeIn_ = 0.0f;
    int channel_ = -1;
    int generation_ = 0;
};

}  // namespace engine
