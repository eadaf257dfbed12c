/*
 * Holds the easing curves to known values and checks which curve a new tween gets. The curve tests
 * call EaseValue directly with a fraction of the way and need no service. The last test goes
 * through the fixture, because the default ease is state of the service.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/TweenFixture.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float quarter;
    float half;
};

// InQuad at a quarter is 0.25 * 0.25 = 0.0625, and OutQuad is its mirror, 1 - 0.75 * 0.75 =
// 0.4375. The negative InBack values are the dip below the start before it moves forward.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
    {Ease::OutBounce, "OutBounce", 0.4726563f, 0.765625f},
};

TEST(TweenEase, KeyPoints) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, the points between with a tolerance: a finished tween has
        // to land on its end value with no rounding left over.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
    }
    EXPECT_EQ(EaseValue(Ease::OutElastic, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(Ease::OutElastic, 1.0f), 1.0f);
}

TEST(TweenEase, OutBackOvershootsThenSettles) {
    float peak = 0.0f;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, 1.05f);
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.99f), 1.0f, 0.01f);
}

TEST(TweenEase, OutsideTheRangeIsClamped) {
    EXPECT_EQ(EaseValue(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(Ease::OutBack, 2.0f), 1.0f);
    // NaN fails ordinary range comparisons, so it has to be turned into the start value on
    // purpose.
    EXPECT_EQ(EaseValue(Ease::InSine, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

using TweenDefaultEase = TweenFixture;

TEST_F(TweenDefaultEase, IsOutQuadAndSettableForNewTweens) {
    EXPECT_EQ(service.DefaultEase(), Ease::OutQuad);
    float a = 0.0f, b = 0.0f;
    engine::Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    service.SetDefaultEase(Ease::Linear);
    engine::Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    Step(0.5f);
    // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and Linear gives 0.5.
    EXPECT_FLOAT_EQ(a, 0.75f);  // made before the change: keeps OutQuad
    EXPECT_FLOAT_EQ(b, 0.5f);
}

}  // namespace
