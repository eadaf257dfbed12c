#pragma once
#include "engine/scene/Component.h"

namespace engine {

class AudioService;

// A player of one clip at a time on a mixer channel of its own: clip, volume (0 to 1), loop, play, stop.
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
    int channel_ = -1;
    int generation_ = 0;
};

}  // namespace engine
