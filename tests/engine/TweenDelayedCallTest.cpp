/*
 * Checks callbacks scheduled on the tween service by counting or flagging their calls in captured
 * locals, while the fixture's Step advances scaled and unscaled time by hand.
 */
#include <gtest/gtest.h>

#include "engine/TweenFixture.h"
#include "engine/tween/Tweens.h"

using engine::Tween;
using engine::Tweens;

namespace {

using TweenDelayedCall = TweenFixture;

TEST_F(TweenDelayedCall, FiresOnceWhenItsTimeHasPassed) {
    int calls = 0;
    Tween t = Tweens::DelayedCall(1.0f, [&] { ++calls; });
    Step(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(t.IsActive());
    Step(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.IsActive());
    Step(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenDelayedCall, ZeroDelayFiresAtTheNextUpdateNotInsideTheCall) {
    int calls = 0;
    Tweens::DelayedCall(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step(0.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenDelayedCall, WithTimeScaleZeroOnlyTheUnscaledOneFires) {
    bool scaled = false, unscaled = false;
    Tweens::DelayedCall(1.0f, [&] { scaled = true; });
    Tweens::DelayedCall(1.0f, [&] { unscaled = true; }, true);
    // A hundred frames of 0.1 make about 10 unscaled seconds but 0 scaled ones, so the scaled call
    // still has its full second to wait; the two 0.5 frames below supply it.
    Step(0.1f, 100, 0.0f);
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled);
    Step(0.5f, 2, 1.0f);
    EXPECT_TRUE(scaled);
}

TEST_F(TweenDelayedCall, KilledBeforeItsTimeNeverFires) {
    bool called = false;
    Tween t = Tweens::DelayedCall(1.0f, [&] { called = true; });
    Step(0.5f);
    t.Kill();
    Step(1.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(service.LiveCount(), 0);
}

}  // namespace
