#pragma once
#include "engine/render/RenderFrame.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// A simple burst of billboard particles simulated in world space on the CPU.
//
// Play starts a cycle: `burstCount` particles at once, then `rate` per second for `duration` seconds;
// a looping emitter starts a new cycle when one ends. Play while emitting changes nothing; Play after
// Stop (or after a cycle ended) starts again. IsPlaying is true from Play until Stop, or until a
// non-looping cycle has ended and its last particle has died. Stop ends emission at once; particles
// already out live on unless `clear` is set.
class ParticleEmitter {
public:
    struct Settings {
        float duration = 0.3f;
        bool loop = false;
        int burstCount = 24;
        float rate = 0.0f;  // particles per second while a cycle runs
        float lifetimeMin = 0.35f, lifetimeMax = 0.7f;
        float speedMin = 2.0f, speedMax = 4.5f;
        float sizeStart = 0.22f, sizeEnd = 0.04f;
        glm::vec3 gravity{0.0f, -6.0f, 0.0f};
        float drag = 1.5f;  // velocity shrinks by e^(-drag · seconds)
        float shapeRadius = 0.1f;  // particles start inside a sphere of this radius
        glm::vec3 direction{0.0f, 1.0f, 0.0f};  // local direction of the cone
        float spreadAngle = 180.0f;  // half-angle of the cone in degrees; 180 = all directions
        glm::vec4 startColor{1.0f};
        bool fadeOut = true;  // alpha falls to 0 over a particle's life
        int maxParticles = 512;
    };

    ParticleEmitter();
    explicit ParticleEmitter(const Settings& settings);

    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }

    void Play();
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // The colour of particles emitted from now on.
    glm::vec4 StartColor() const { return settings_.startColor; }
    void SetStartColor(glm::vec4 color) { settings_.startColor = color; }

    // Advances by `delta` seconds; new particles start from the emitter's world transform.
    void Step(float delta, const glm::mat4& world);
    int AliveCount() const { return static_cast<int>(particles_.size()); }
    void AppendTo(std::vector<RenderFrame::Particle>& out) const;

private:
    struct Particle {
        glm::vec3 position, velocity;
        glm::vec4 color;
        float age, lifetime;
    };
    void Emit(int count, const glm::mat4& world);
    float Next01();

    Settings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstPending_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::uint64_t rng_;
};

}  // namespace engine
