/*
 * Checks single tweens as the service plays them, from creation to completion or kill. Tests make
 * a tween through Tweens, which registers it with the current service, then Step drives the
 * updates in which values are read, written and callbacks run. The handle is used to pause,
 * restart or kill it, and LiveCount shows when the service has let it go. The last test uses no
 * fixture and checks how the current service is chosen.
 */
#include "engine/tween/TweenService.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/TweenFixture.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

namespace {

class TweenServiceTest : public TweenFixture {
protected:
    // Animates the shared member value. Linear replaces the default ease, so a quarter of the time
    // is a quarter of the way.
    Tween Float(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    float value = 0.0f;
};

TEST_F(TweenServiceTest, RunsToTheEndValueThenCompletesOnce) {
    int completes = 0;
    Tween t = Float(10.0f, 1.0f).OnComplete([&] { ++completes; });
    EXPECT_EQ(service.LiveCount(), 1);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_EQ(completes, 0);
    // Runs past the end, to 1.05 seconds. The value is compared exactly, since the surplus time
    // must not carry it beyond 10.
    Step(0.3f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(service.LiveCount(), 0);
    Step(1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenServiceTest, NothingMovesBeforeTheNextUpdate) {
    value = 3.0f;
    Float(10.0f, 1.0f);
    value = 4.0f;  // the start value is read when it first plays
    // Halfway from 4 to 10 is 7; a start value taken at creation would have been 3 and would give
    // 6.5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenServiceTest, VectorAndColourTweens) {
    glm::vec3 pos(0.0f);
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    Tweens::To<glm::vec3>([&] { return pos; }, [&](glm::vec3 v) { pos = v; }, glm::vec3(2.0f, -4.0f, 8.0f), 2.0f)
        .SetEase(Ease::Linear);
    Tweens::To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0.0f, 0.5f, 1.0f, 0.0f),
                          2.0f)
        .SetEase(Ease::Linear);
    // A quarter of the 2 seconds, with each component moving on its own: green goes from 1 towards
    // 0.5 and reaches 0.875.
    Step(0.5f);
    EXPECT_FLOAT_EQ(pos.x, 0.5f);
    EXPECT_FLOAT_EQ(pos.y, -1.0f);
    EXPECT_FLOAT_EQ(pos.z, 2.0f);
    EXPECT_FLOAT_EQ(colour.r, 0.75f);
    EXPECT_FLOAT_EQ(colour.g, 0.875f);
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    Step(2.0f);
    EXPECT_EQ(pos, glm::vec3(2.0f, -4.0f, 8.0f));
    EXPECT_EQ(colour, glm::vec4(0.0f, 0.5f, 1.0f, 0.0f));
}

TEST_F(TweenServiceTest, StartValueIsReadWhenTheDelayEnds) {
    std::vector<float> updates;
    Float(10.0f, 1.0f).SetDelay(0.5f).OnUpdate([&] { updates.push_back(value); });
    Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(updates.empty());  // no updates during the delay
    value = 4.0f;                  // changed by someone else while the tween waits
    // The delay ends exactly with this frame. The tween reads 4 as its start and updates with no
    // time played, so it writes 4 back and the first recorded update is 4.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_EQ(updates, (std::vector<float>{4.0f, 7.0f}));
}

TEST_F(TweenServiceTest, TimeBeyondTheDelayCarriesIntoTheSameFrame) {
    value = 2.0f;
    Float(6.0f, 1.0f).SetDelay(0.5f);
    // 0.25 is left after the delay, a quarter of the way from 2 to 6. Dropping the remainder would
    // leave the value at 2.
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenServiceTest, RelativeTweenAddsToTheStartValue) {
    value = 2.0f;
    Float(3.0f, 1.0f).SetRelative();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 3.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

// loops is the number of plays, with -1 for endless; at is the total time played, and expected is
// the value at that time.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at;
    float expected;
    bool complete;
};

TEST_F(TweenServiceTest, Loops) {
    const LoopCase cases[] = {
        {"restart, second play", 3, LoopType::Restart, 1.25f, 0.25f, false},
        {"restart, third play", 3, LoopType::Restart, 2.5f, 0.5f, false},
        {"restart, ended", 3, LoopType::Restart, 3.5f, 1.0f, true},
        {"yoyo, going back", 2, LoopType::Yoyo, 1.25f, 0.75f, false},
        {"yoyo, even plays end at the start", 2, LoopType::Yoyo, 2.5f, 0.0f, true},
        {"yoyo, odd plays end at the end", 3, LoopType::Yoyo, 3.5f, 1.0f, true},
        {"endless restart", -1, LoopType::Restart, 1000.25f, 0.25f, false},
        {"endless yoyo", -1, LoopType::Yoyo, 1001.25f, 0.75f, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        int completes = 0;
        Tween t = Float(1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        float left = c.at;
        // Time is fed in quarter seconds so that plays end on frame edges as well as between them.
        // 0.25 is exact in binary, so even the 4001 frames of 1000.25 seconds count down to 0
        // without rounding.
        while (left > 0.0f) {
            float dt = left < 0.25f ? left : 0.25f;
            Step(dt);
            left -= dt;
        }
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(completes, c.complete ? 1 : 0);
        EXPECT_EQ(t.IsActive(), !c.complete);
        // The unfinished cases are still live and would go on writing value during the next case.
        t.Kill();
    }
}

TEST_F(TweenServiceTest, OneLongFrameCoversSeveralLoops) {
    Float(1.0f, 1.0f).SetLoops(-1);
    // Seven whole plays and half of the eighth pass in one update.
    Step(7.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenServiceTest, KillStopsWhereItStands) {
    bool completed = false;
    int updates = 0;
    Tween t = Float(10.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
    Step(0.5f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(service.LiveCount(), 0);
}

TEST_F(TweenServiceTest, KillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    Tween t = Float(10.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { completed = true; });
    // Only 0.5 of the 5 second delay has passed, so the tween has not started; completing must
    // skip the remaining wait as well.
    Step(0.5f);
    t.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a dead handle does nothing
    // A handle that was never given a tween. Its calls have no effect but still return a handle,
    // so chains on it work.
    Tween none;
    none.Kill(true);
    none.SetDelay(1.0f).Restart();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenServiceTest, PauseAndPlay) {
    Tween t = Float(10.0f, 1.0f);
    Step(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Paused time is not made up later: after Play the tween goes on from 0.25.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenServiceTest, ScaledAndUnscaledTime) {
    float unscaledValue = 0.0f;
    Float(10.0f, 1.0f);
    Tweens::To<float>([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    Step(0.25f, 2, 0.0f);  // time scale 0
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 5.0f);
    // With time scale 2 the scaled tween gets 0.5 seconds and reaches 5, while the unscaled one
    // gets its plain 0.25 and reaches 7.5.
    Step(0.25f, 1, 2.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 7.5f);
}

TEST_F(TweenServiceTest, TweensOnOnePropertyRunSideBySideLastMadeWritesLast) {
    Tween first = Float(10.0f, 1.0f);
    Tween second = Float(-10.0f, 2.0f);
    Step(0.5f);
    // The first wrote 5; the second then read its start (5) and wrote last: 5 - 15 / 4.
    EXPECT_FLOAT_EQ(value, 1.25f);
    EXPECT_TRUE(first.IsPlaying());
    Step(0.5f);
    // The first wrote 10 in this frame, its last, and was overwritten by the second, halfway from
    // 5 to -10.
    EXPECT_FLOAT_EQ(value, -2.5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
}

TEST_F(TweenServiceTest, LaterPressEndsLater) {
    // A shrink and a later grow on one property: the grow, started later, decides the end.
    value = 1.0f;
    Float(0.75f, 0.2f);
    Step(0.1f);
    Float(1.0f, 0.2f);
    // The first of these frames ends the shrink at 0.75, from where the grow starts. The second
    // ends the grow and the third is spare.
    Step(0.1f, 3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(service.LiveCount(), 0);
}

TEST_F(TweenServiceTest, TweenMadeInACallbackFirstMovesAtTheNextUpdate) {
    float other = 0.0f;
    Float(1.0f, 0.5f).OnComplete([&] {
        // This runs in the middle of an update. The new tween must not be played by that same
        // update, or other would already have moved below.
        Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Step(0.5f);
    EXPECT_EQ(other, 0.0f);
    EXPECT_EQ(service.LiveCount(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenServiceTest, KeptTweenRestartsFromItsFirstStartValue) {
    value = 1.0f;
    int completes = 0;
    Tween t = Float(3.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(service.LiveCount(), 1);
    // An outside write after completion. Restart ignores it and goes back to the start value
    // remembered from the first play.
    value = 10.0f;
    t.Restart();
    EXPECT_EQ(value, 1.0f);  // rewound at once
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Step(0.5f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenServiceTest, RestartInsideOnCompleteKeepsItAlive) {
    int completes = 0;
    // Declared first so that the callback can capture the handle it restarts.
    Tween t;
    t = Float(1.0f, 0.5f).OnComplete([&] {
        if (++completes < 3) t.Restart();
    });
    // Each play takes one frame, so the third completion falls in the third. The tween is not
    // kept, so the service may remove it on completion only if the callback has not restarted it.
    Step(0.5f, 10);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenServiceTest, TweenTiedToALifeIsDroppedSilently) {
    auto life = std::make_unique<engine::Lifetime>();
    int updates = 0;
    bool completed = false;
    Tween t = Float(10.0f, 1.0f).SetLink(life->Watch()).OnUpdate([&] { ++updates; }).OnComplete([&] {
        completed = true;
    });
    bool called = false;
    // A delayed call is a tween as well and can be tied to the same life.
    Tweens::DelayedCall(0.5f, [&] { called = true; }).SetLink(life->Watch());
    Step(0.25f);
    EXPECT_EQ(updates, 1);
    life.reset();  // the owner is destroyed
    // Long enough to finish both; neither may write or call anything now that the life has ended.
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(service.LiveCount(), 0);
}

TEST_F(TweenServiceTest, KillAll) {
    float other = 0.0f;
    bool completed = false;
    Float(10.0f, 1.0f);
    Tween t2 = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f).OnComplete([&] {
        completed = true;
    });
    Step(0.5f);
    service.KillAll(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(other, 4.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(service.LiveCount(), 0);
    Float(1.0f, 1.0f);
    // The static form acts on the current service, which is the fixture's while a test runs.
    Tweens::KillAll();
    EXPECT_EQ(service.LiveCount(), 0);
}

TEST_F(TweenServiceTest, KillAllFromInsideACallback) {
    // The first tween's callback kills the rest while the service is still going through them, so
    // the update has to cope with its tweens ending under it.
    for (int i = 0; i < 5; ++i) Float(1.0f, 1.0f).OnUpdate([this] { service.KillAll(); });
    Step(0.5f);
    EXPECT_EQ(service.LiveCount(), 0);
    Step(0.5f);
    // A second tween would have started from 0.5 and moved value to 0.75.
    EXPECT_FLOAT_EQ(value, 0.5f);  // only the first one moved
}

TEST(TweenServiceCurrent, InstallAndFallback) {
    // Taken while nothing is installed, so this is the service that Current falls back to.
    engine::TweenService& fallback = engine::TweenService::Current();
    {
        engine::TweenService mine;
        engine::TweenService* before = engine::TweenService::Install(&mine);
        // Null means that no service was installed before; the fixtures of other tests have to put
        // back what they replaced for this to hold.
        EXPECT_EQ(before, nullptr);
        EXPECT_EQ(&engine::TweenService::Current(), &mine);
        float v = 0.0f;
        Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
        // A tween belongs to the service that is current when it is made.
        EXPECT_EQ(mine.LiveCount(), 1);
        EXPECT_EQ(fallback.LiveCount(), 0);
    }  // a destroyed service uninstalls itself
    EXPECT_EQ(&engine::TweenService::Current(), &fallback);
}

}  // namespace
