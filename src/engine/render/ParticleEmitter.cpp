/*
 * Simulates particles on the CPU and hands them to the frame as position, size and colour. Play
 * only sets flags and resets the cycle clock; Step does the work: it ages and moves live
 * particles, drops the dead, then has Emit add new ones at the world transform. Next01 feeds the
 * random choices, so the number and order of its calls decide how a run looks.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/math/Saturate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {
// Each emitter has its own small generator (visual only: the game's random source is not touched),
// seeded in creation order so runs repeat exactly.
std::atomic<std::uint64_t> emitterCount{0};
}  // namespace

ParticleEmitter::ParticleEmitter() : ParticleEmitter(Settings{}) {}

ParticleEmitter::ParticleEmitter(const Settings& settings)
    : settings_(settings), rng_(0x9E3779B97F4A7C15ull * (++emitterCount) + 0x2545F4914F6CDD1Dull) {}

// Returns a value from 0 up to but not including 1: 24 bits fit a float exactly, so the largest
// result is 16777215/16777216. A state of zero would stay zero.
float ParticleEmitter::Next01() {
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const std::uint64_t v = rng_ * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(v >> 40) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Play() {
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    // Left for the next Step, which has the world transform; even a step of zero seconds releases
    // it.
    burstPending_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    burstPending_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count, const glm::mat4& world) {
    const glm::vec3 origin(world[3]);
    const glm::mat3 basis(world);
    const float pi = glm::pi<float>();
    const float spread = glm::radians(std::clamp(settings_.spreadAngle, 0.0f, 180.0f));
    glm::vec3 axis = glm::length(settings_.direction) > 0.0f ? glm::normalize(settings_.direction) : glm::vec3(0, 1, 0);
    const glm::quat toAxis = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), axis);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        // Direction uniform over the cap of the cone around +y, turned onto the cone axis.
        const float cosMin = std::cos(spread);
        // Equal heights on a unit sphere cover equal areas, so an even y gives an even spread. At
        // 180 degrees cosMin is -1 and y covers the whole sphere.
        const float y = 1.0f - Next01() * (1.0f - cosMin);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float phi = 2.0f * pi * Next01();
        glm::vec3 dir = toAxis * glm::vec3(ring * std::cos(phi), y, ring * std::sin(phi));
        dir = basis * dir;
        // Keeps the object's scale out of the speed; a zero scale leaves a zero vector, which
        // cannot be normalized.
        if (glm::dot(dir, dir) > 0.0f) dir = glm::normalize(dir);
        // Start point inside a ball of the shape radius.
        const float radius = settings_.shapeRadius * std::cbrt(Next01());
        const float theta = 2.0f * pi * Next01();
        const float cz = Next01() * 2.0f - 1.0f;
        const float cr = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
        // The cube root above keeps the density even: a draw of 0.125 lands at half the radius,
        // and the inner half-radius ball holds an eighth of the volume.
        const glm::vec3 offset = glm::vec3(cr * std::cos(theta), cz, cr * std::sin(theta)) * radius;
        Particle p;
        p.position = origin + basis * offset;
        p.velocity = dir * (settings_.speedMin + (settings_.speedMax - settings_.speedMin) * Next01());
        p.color = settings_.startColor;
        p.age = 0.0f;
        p.lifetime = std::max(0.01f, settings_.lifetimeMin + (settings_.lifetimeMax - settings_.lifetimeMin) * Next01());
        particles_.push_back(p);
    }
}

void ParticleEmitter::Step(float delta, const glm::mat4& world) {
    delta = std::max(delta, 0.0f);
    // Age and move what is out.
    const float dragFactor = std::exp(-std::max(settings_.drag, 0.0f) * delta);
    for (Particle& p : particles_) {
        p.age += delta;
        p.velocity = (p.velocity + settings_.gravity * delta) * dragFactor;
        p.position += p.velocity * delta;
    }
    // Runs before emission, so a new particle is neither aged nor moved until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        if (burstPending_) {
            Emit(settings_.burstCount, world);
            burstPending_ = false;
        }
        float step = delta;
        // A very short looping cycle with a long frame: a bounded number of cycles per step.
        for (int cycles = 0; emitting_ && step > 0.0f && cycles < 64; ++cycles) {
            const float left = std::max(settings_.duration - cycleTime_, 0.0f);
            const float run = std::min(step, left);
            if (settings_.rate > 0.0f) {
                // Whole particles go out and the fraction waits: rate 10 over 0.25 seconds gives
                // 2.5, so 2 now and 0.5 carried.
                rateCarry_ += settings_.rate * run;
                const int n = SaturateCast<int>(rateCarry_);
                rateCarry_ -= static_cast<float>(n);
                Emit(n, world);
            }
            cycleTime_ += run;
            step -= run;
            if (cycleTime_ >= settings_.duration) {
                // A zero duration ends here even when looping, as its cycles would use up none of
                // the step.
                if (settings_.loop && settings_.duration > 0.0f) {
                    cycleTime_ = 0.0f;
                    Emit(settings_.burstCount, world);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::AppendTo(std::vector<RenderFrame::Particle>& out) const {
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        glm::vec4 c = p.color;
        // Fades slowly at first: halfway through life, alpha is still 0.75 of its start.
        if (settings_.fadeOut) c.a *= 1.0f - t * t;
        out.push_back({p.position, settings_.sizeStart + (settings_.sizeEnd - settings_.sizeStart) * t, c});
    }
}

}  // namespace engine
