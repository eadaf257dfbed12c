#pragma once
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace engine {

// Billboard particles emitted from its object's position (see ParticleEmitter for play, stop and
// is-playing). Simulated on scaled time in the every-frame stage; switching the object off stops
// the emitter and clears its particles.
class ParticleBurst : public Component {
public:
    ParticleBurst() = default;
    explicit ParticleBurst(const ParticleEmitter::Settings& settings, bool playOnEnable = false)
        : emitter_(settings), playOnEnable_(playOnEnable) {}
    ~ParticleBurst() override;

    ParticleEmitter::Settings& settings() { return emitter_.GetSettings(); }
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool on) { playOnEnable_ = on; }

    void Play() {
        emitter_.Play();
        PauseFrameHook(false);
    }
    void Stop(bool clear = false) { emitter_.Stop(clear); }
    bool isPlaying() const { return emitter_.IsPlaying(); }
    glm::vec4 startColor() const { return emitter_.StartColor(); }
    void SetStartColor(glm::vec4 color) { emitter_.SetStartColor(color); }
    const ParticleEmitter& emitter() const { return emitter_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    ParticleEmitter emitter_;
    bool playOnEnable_ = false;
};

}  // namespace engine
