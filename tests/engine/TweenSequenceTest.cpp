/*
 * Checks how a sequence places tweens, gaps and callbacks on one timeline and plays them from the
 * service's updates. Most tests build a sequence from linear float tweens on local variables, step
 * time by chosen amounts, then compare the values with hand-worked positions. A shared log of
 * strings records the order of callbacks. Later tests cover restarting a kept sequence, refused
 * additions, linked lifetimes, killing and nesting.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TweenFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

namespace {

class TweenSequenceTest : public TweenFixture {
protected:
    // The target is captured by reference and read or written during updates, so it has to outlive
    // the steps that play on it. Linear replaces the default ease to make values proportional to
    // time.
    Tween To(float& target, float end, float duration) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, AppendedStepsRunOneAfterAnother) {
    float a = 0.0f, b = 5.0f;
    bool aDone = false;
    bool seqDone = false;
    Sequence s = Tweens::NewSequence()
                     .Append(To(a, 1.0f, 1.0f).OnComplete([&] { aDone = true; }))
                     .Append(To(b, 7.0f, 1.0f))
                     .OnComplete([&] { seqDone = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    EXPECT_EQ(service.LiveCount(), 1);  // the nested tweens belong to the sequence
    b = 6.0f;                           // read when its step starts
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 6.0f);
    Step(1.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_TRUE(aDone);
    // Half a second into its step, b is midway from 6 to 7. A start value taken while building
    // would have been 5 and would give 6 here.
    EXPECT_FLOAT_EQ(b, 6.5f);
    EXPECT_FALSE(seqDone);
    Step(0.5f);
    EXPECT_EQ(b, 7.0f);
    EXPECT_TRUE(seqDone);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(service.LiveCount(), 0);
}

TEST_F(TweenSequenceTest, JoinIntervalInsertAndCallbacksKeepTheirTimes) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Sequence s = Tweens::NewSequence()
                     .Append(To(a, 1.0f, 1.0f))
                     .Join(To(b, 1.0f, 2.0f))   // with a, at 0
                     .AppendInterval(0.5f)      // the end was 2: the next step starts at 2.5
                     .Append(To(c, 1.0f, 1.0f))
                     .Insert(0.5f, To(d, 1.0f, 1.0f))
                     .AppendCallback([&] { log.push_back("end"); })
                     .InsertCallback(1.0f, [&] { log.push_back("one"); });
    // b runs until 2, the gap until 2.5 and c until 3.5. d ends at 1.5, inside that span, and the
    // callbacks take no time, so neither adds length.
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    // The frame ends exactly where d starts, so none of its way is covered yet.
    EXPECT_EQ(d, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"one"});
    // Time is now 2.75: b ended at 2, and c is a quarter into its second.
    Step(1.75f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.25f);
    Step(1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "end"}));
}

TEST_F(TweenSequenceTest, ZeroLengthStepsApplyInTheOrderAdded) {
    // The popup's opening: fade in, with an instant jump to the offset and a move back joined after it.
    float alpha = 0.0f, pos = 0.0f;
    // Join gives a step the start time of the appended one, so all three start at 0 and the order
    // of adding decides. If the move read its start before the jump was applied, it would run from
    // 0 to 0 and pos would never show the offset.
    Tweens::NewSequence()
        .Append(To(alpha, 1.0f, 0.25f))
        .Join(To(pos, 100.0f, 0.0f))
        .Join(To(pos, 0.0f, 0.25f));
    Step(0.125f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_FLOAT_EQ(pos, 50.0f);  // the move started from the offset
    Step(0.125f);
    EXPECT_EQ(pos, 0.0f);
}

TEST_F(TweenSequenceTest, StepsAtOneTimeRunInInsertionOrderOthersByTime) {
    // One frame covers all four, so their order comes from the times they were given and not from
    // separate updates.
    Tweens::NewSequence()
        .InsertCallback(0.5f, [&] { log.push_back("a"); })
        .InsertCallback(0.5f, [&] { log.push_back("b"); })
        .InsertCallback(0.2f, [&] { log.push_back("c"); })
        .InsertCallback(0.0f, [&] { log.push_back("d"); });
    Step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(TweenSequenceTest, OneLongFrameRunsChainedStepsEachFromTheLastEnd) {
    float scale = 1.0f;
    std::vector<float> starts;
    // Records scale at the first update of each step. The flag sits behind a shared_ptr because
    // the lambda is not mutable, and copies of the callback then share one flag.
    auto chain = [&](float end, float duration) {
        return To(scale, end, duration).OnUpdate([&, n = std::make_shared<bool>(false)] {
            if (!*n) starts.push_back(scale);
            *n = true;
        });
    };
    Tweens::NewSequence().Append(chain(2.0f, 0.5f)).Append(chain(0.5f, 1.0f)).Append(chain(2.0f, 1.0f)).Append(
        chain(1.0f, 0.5f));
    Step(1.25f);
    EXPECT_FLOAT_EQ(scale, 0.875f);  // 3/4 of the way from 2 to 0.5
    Step(5.0f);
    EXPECT_EQ(scale, 1.0f);
    // These are the values after each step's first update, not the values it started from. The
    // first, third and fourth steps are covered whole within one frame, so theirs are end values;
    // the second was caught partway, at 0.875.
    EXPECT_EQ(starts, (std::vector<float>{2.0f, 0.875f, 2.0f, 1.0f}));
}

// Adds a sequence that stays alive after completing, so that its handle can be restarted again and
// again.
class TweenKeptSequence : public TweenSequenceTest {
protected:
    // The bumper's squash: four scale steps, kept after completion, tied to nothing, built paused.
    Sequence Squash() {
        return Tweens::NewSequence()
            .Append(To(scale, 2.0f, 0.5f))
            .Append(To(scale, 0.5f, 1.0f))
            .Append(To(scale, 2.0f, 1.0f))
            .Append(To(scale, 1.0f, 0.5f))
            .OnComplete([this] { ++completes; })
            .SetAutoKill(false)
            .Pause();
    }
    float scale = 1.0f;
    int completes = 0;
};

TEST_F(TweenKeptSequence, BuiltPausedWaitsForRestart) {
    Sequence s = Squash();
    // While paused, the sequence takes up no time: this second neither moves scale nor counts
    // towards the run after Restart.
    Step(1.0f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_FALSE(s.IsPlaying());
    s.Restart();
    Step(0.25f);
    EXPECT_FLOAT_EQ(scale, 1.5f);
}

TEST_F(TweenKeptSequence, RestartedMidRunStartsFromItsBeginning) {
    Sequence s = Squash();
    s.Restart();
    // The first step has ended and the second is three quarters through, so the restart has two
    // started steps to rewind.
    Step(1.25f);
    EXPECT_FLOAT_EQ(scale, 0.875f);
    s.Restart();
    EXPECT_EQ(scale, 1.0f);  // every started step rewound, the first one last
    Step(0.25f);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    // Time is 0.75, a quarter into the second step: 2 - 0.25 * 1.5 = 1.625.
    Step(0.5f);
    EXPECT_FLOAT_EQ(scale, 1.625f);  // the second step still runs from 2, not from where it stood
    // Brings the run to 3 seconds, the full length of the four steps.
    Step(2.25f);
    EXPECT_EQ(scale, 1.0f);
    // The run cut short by Restart does not count as a completion.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(service.LiveCount(), 1);
    s.Restart();  // and again after it completed
    Step(0.25f);
    EXPECT_FLOAT_EQ(scale, 1.5f);
}

TEST_F(TweenKeptSequence, RelativeStepsDoNotDriftWhenRestartedMidRun) {
    float y = 0.0f;
    Sequence s = Tweens::NewSequence()
                     .Append(To(y, 1.0f, 1.0f).SetRelative())
                     .Append(To(y, -1.0f, 1.0f).SetRelative())
                     .SetAutoKill(false);
    Step(0.5f);
    // Half of the first rise is done here. Without a rewind, the restarted step would take 0.5 as
    // its base and peak at 1.5.
    s.Restart();
    EXPECT_EQ(y, 0.0f);
    Step(1.0f);
    EXPECT_EQ(y, 1.0f);
    Step(1.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(TweenKeptSequence, DelaysOfNestedStepsRunAgainOnRestart) {
    // The coin text: rise, with a fade joined after a delay whose completion returns the text.
    float y = 0.0f, alpha = 1.0f;
    int returns = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(To(y, 50.0f, 0.75f).SetEase(Ease::OutSine))
                     .Join(To(alpha, 0.0f, 0.15f).SetDelay(0.6f).OnComplete([&] { ++returns; }))
                     .SetAutoKill(false)
                     .Pause();
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        // The owner puts the values back by hand before each use, as the first Restart has no
        // started steps to rewind.
        y = 0.0f;
        alpha = 1.0f;
        s.Restart();
        // Two frames of 0.3 use up the 0.6 delay, so the fade is about to start and alpha is
        // unchanged. On the second pass this holds only if the delay is waited out again.
        Step(0.3f, 2);
        EXPECT_EQ(alpha, 1.0f);
        Step(0.075f);
        EXPECT_NEAR(alpha, 0.5f, 1e-4f);
        // The fade ends at 0.6 + 0.15 = 0.75, together with the rise.
        Step(0.075f);
        EXPECT_EQ(alpha, 0.0f);
        EXPECT_EQ(y, 50.0f);
        EXPECT_EQ(returns, use + 1);
        EXPECT_TRUE(s.IsComplete());
    }
}

TEST_F(TweenSequenceTest, AddingAfterTheStartIsRefused) {
    engine::LogCapture capture;
    float a = 0.0f, b = 0.0f;
    Sequence s = Tweens::NewSequence().Append(To(a, 1.0f, 1.0f));
    Step(0.5f);
    // The sequence has already played, so its timeline is closed. The refused tween is not lost:
    // it stays with the service and moves in the next frame.
    Tween late = To(b, 1.0f, 1.0f);
    s.Append(late);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);  // it plays on its own
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST_F(TweenSequenceTest, ASequenceCannotHoldItselfOrATweenTwice) {
    engine::LogCapture capture;
    float a = 0.0f;
    Tween t = To(a, 1.0f, 1.0f);
    Sequence outer = Tweens::NewSequence();
    Sequence inner = Tweens::NewSequence().Append(t);
    // inner is accepted, but t already belongs to inner and is refused. The next two lines would
    // put outer inside its own child and inside itself, which brings the errors to three.
    outer.Append(inner).Append(t);
    inner.Append(outer);
    outer.Append(outer);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Only outer is counted: inner and t are played by their parents, and the refusals changed
    // none of that.
    EXPECT_EQ(service.LiveCount(), 1);
}

TEST_F(TweenSequenceTest, TiedToALifeIsDroppedWithNoCallbacks) {
    auto life = std::make_unique<engine::Lifetime>();
    float a = 0.0f;
    // The sequence is also kept after completion, so the empty service at the end shows that the
    // link outranks SetAutoKill(false).
    Sequence s = Tweens::NewSequence()
                     .Append(To(a, 1.0f, 1.0f).OnComplete([&] { log.push_back("step"); }))
                     .AppendCallback([&] { log.push_back("callback"); })
                     .OnComplete([&] { log.push_back("complete"); })
                     .SetAutoKill(false)
                     .SetLink(life->Watch());
    Step(0.5f);
    life.reset();
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(service.LiveCount(), 0);
}

TEST_F(TweenSequenceTest, NestedStepOfAnEndedLifeIsSkippedTheRestGoesOn) {
    auto life = std::make_unique<engine::Lifetime>();
    float a = 0.0f, b = 0.0f;
    // The link is on one step and not on the sequence, so the end of the life takes out just that
    // step while the joined one keeps its timing.
    Tweens::NewSequence().Append(To(a, 1.0f, 1.0f).SetLink(life->Watch())).Join(To(b, 1.0f, 1.0f));
    Step(0.5f);
    life.reset();
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.75f);
}

TEST_F(TweenSequenceTest, KilledFromItsOwnCallbackStopsThere) {
    float a = 0.0f;
    // Declared before it is assigned, so that the callback can capture the handle of the sequence
    // it belongs to.
    Sequence s;
    s = Tweens::NewSequence()
            .AppendCallback([&] {
                log.push_back("first");
                s.Kill();
            })
            .AppendCallback([&] { log.push_back("second"); })
            .Append(To(a, 1.0f, 1.0f));
    // This frame is long enough for both callbacks and the whole tween; the kill has to take
    // effect in the middle of it.
    Step(2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, KillWithCompleteFinishesEveryStep) {
    float a = 0.0f, b = 0.0f;
    Sequence s = Tweens::NewSequence()
                     .Append(To(a, 1.0f, 1.0f))
                     .Append(To(b, 2.0f, 1.0f))
                     .AppendCallback([&] { log.push_back("end"); });
    Step(0.5f);
    // a is halfway and b has not started. Completing still brings both to their ends and runs the
    // callback.
    s.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInsideItsParent) {
    float a = 0.0f, b = 0.0f;
    Sequence inner = Tweens::NewSequence().AppendInterval(0.5f).Append(To(b, 1.0f, 1.0f));
    Tweens::NewSequence().Append(To(a, 1.0f, 1.0f)).Append(inner);
    // inner starts at 1 and waits 0.5, so b starts at 1.5 on the outer timeline and is 0.25 in.
    Step(1.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    Step(1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(service.LiveCount(), 0);
}

}  // namespace
