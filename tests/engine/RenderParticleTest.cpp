/*
 * Drives a particle emitter by hand with chosen time steps and checks its counts, flags and
 * output. The tests start from one set of burst settings, change the few fields that matter, then
 * call Play and Step and read the result through AliveCount or AppendTo. No scene or renderer
 * takes part, so the time in a test is just the sum of the steps passed in.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

const glm::mat4 kAt = glm::mat4(1.0f);

// The lifetime is longer than the cycle, so particles outlive the emission, and equal minimum and
// maximum make all ten die together. With a rate of 0 the burst is the only source, which lets
// tests compare exact counts.
ParticleEmitter::Settings Burst() {
    ParticleEmitter::Settings s;
    s.duration = 0.3f;
    s.burstCount = 10;
    s.rate = 0.0f;
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    return s;
}

TEST(RenderParticleTest, BurstPlaysUntilItsLastParticleDies) {
    ParticleEmitter e(Burst());
    EXPECT_FALSE(e.IsPlaying());
    e.Step(0.1f, kAt);
    EXPECT_EQ(e.AliveCount(), 0) << "nothing before Play";

    e.Play();
    EXPECT_TRUE(e.IsPlaying());
    e.Step(0.1f, kAt);
    EXPECT_EQ(e.AliveCount(), 10);
    e.Step(0.3f, kAt);  // t = 0.4: the cycle is over, the particles live on
    EXPECT_FALSE(e.IsEmitting());
    EXPECT_TRUE(e.IsPlaying());
    e.Step(0.2f, kAt);  // t = 0.6: all died (lifetime 0.5 from t = 0.1)
    EXPECT_EQ(e.AliveCount(), 0);
    EXPECT_FALSE(e.IsPlaying());
}

TEST(RenderParticleTest, StopEndsPlayingAtOnceAndClearOnlyWhenAsked) {
    struct Case {
        bool clear;
        int aliveAfterStop;
    } cases[] = {{false, 10}, {true, 0}};
    for (const Case& c : cases) {
        ParticleEmitter e(Burst());
        e.Play();
        e.Step(0.05f, kAt);
        e.Stop(c.clear);
        EXPECT_FALSE(e.IsPlaying());
        EXPECT_EQ(e.AliveCount(), c.aliveAfterStop);
        e.Step(0.05f, kAt);
        EXPECT_LE(e.AliveCount(), c.aliveAfterStop) << "no new particles after Stop";
    }
}

TEST(RenderParticleTest, PlayWhileEmittingDoesNotRestartAndPlayAfterStopDoes) {
    ParticleEmitter e(Burst());
    e.Play();
    e.Step(0.05f, kAt);
    e.Play();
    e.Step(0.05f, kAt);
    EXPECT_EQ(e.AliveCount(), 10) << "a second Play while emitting adds no burst";
    e.Stop();
    e.Play();
    e.Step(0.05f, kAt);
    // The first ten are at most 0.15 s old, well within their 0.5 s, so the new burst adds to
    // them: 10 + 10.
    EXPECT_EQ(e.AliveCount(), 20);
}

TEST(RenderParticleTest, LoopingEmitterKeepsEmittingAtItsRate) {
    ParticleEmitter::Settings s = Burst();
    s.loop = true;
    s.burstCount = 0;
    s.rate = 20.0f;
    s.duration = 0.5f;
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    ParticleEmitter e(s);
    e.Play();
    // 135 steps of 1/45 s make 3 s, or six cycles, and 20 particles a second give 60. None dies
    // within its 10 s, so alive equals emitted; the tolerance of one absorbs rounding.
    for (int i = 0; i < 45 * 3; ++i) e.Step(1.0f / 45.0f, kAt);
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_NEAR(e.AliveCount(), 60, 1);
}

TEST(RenderParticleTest, StartColourAppliesToParticlesEmittedAfterwards) {
    ParticleEmitter e(Burst());
    // With fading on, alpha could drop with age and the exact colour comparisons below would miss.
    e.GetSettings().fadeOut = false;
    e.SetStartColor({1, 0, 0, 1});
    e.Play();
    e.Step(0.01f, kAt);
    e.Stop();
    e.SetStartColor({0, 0, 1, 1});
    EXPECT_EQ(e.StartColor(), glm::vec4(0, 0, 1, 1));
    e.Play();
    e.Step(0.01f, kAt);
    std::vector<RenderFrame::Particle> out;
    e.AppendTo(out);
    ASSERT_EQ(out.size(), 20u);
    int red = 0, blue = 0;
    for (const auto& p : out) {
        red += p.color == glm::vec4(1, 0, 0, 1);
        blue += p.color == glm::vec4(0, 0, 1, 1);
    }
    EXPECT_EQ(red, 10);
    EXPECT_EQ(blue, 10);
}

TEST(RenderParticleTest, ParticlesStartAtTheEmitterAndFade) {
    ParticleEmitter::Settings s = Burst();
    s.shapeRadius = 0.0f;
    s.gravity = glm::vec3(0.0f);
    s.drag = 0.0f;
    ParticleEmitter e(s);
    e.Play();
    const glm::vec3 at(3, 4, 5);
    // A step of zero length already emits the burst, so positions are read before any motion.
    e.Step(0.0f, glm::translate(glm::mat4(1.0f), at));
    std::vector<RenderFrame::Particle> out;
    e.AppendTo(out);
    ASSERT_EQ(out.size(), 10u);
    for (const auto& p : out) EXPECT_LT(glm::distance(p.position, at), 1e-5f);
    // At 0.4 s a particle has a fifth of its 0.5 s left, hence an alpha below one half.
    e.Step(0.4f, kAt);
    out.clear();
    e.AppendTo(out);
    for (const auto& p : out) {
        EXPECT_LT(p.color.a, 0.5f);
        EXPECT_GT(glm::distance(p.position, at), 0.5f);
    }
}

TEST(RenderParticleTest, TinyLoopWithLongFrameStaysBounded) {
    ParticleEmitter::Settings s = Burst();
    s.loop = true;
    s.duration = 1e-6f;
    s.maxParticles = 100;
    ParticleEmitter e(s);
    e.Play();
    // One step spans a billion cycles, each with a burst of ten, yet the cap must hold.
    e.Step(1000.0f, kAt);
    EXPECT_LE(e.AliveCount(), 100);
    EXPECT_TRUE(e.IsEmitting());
}

}  // namespace
}  // namespace engine
