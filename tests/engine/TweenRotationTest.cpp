/*
 * Checks turning tweens in two forms: Euler angles in degrees moved towards an end, and a
 * quaternion turned by an added angle. The test class holds one target of each kind and builds
 * linear tweens on it, so that the share of time passed is the share of the angle turned. Euler
 * results are read as angles, quaternion results by turning a unit axis and looking where it
 * points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/TweenFixture.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::RotateMode;
using engine::Tween;
using engine::Tweens;

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 by the added turn. Angles
// that differ by whole turns then compare as equal.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

class TweenRotationTest : public TweenFixture {
protected:
    Tween Euler(glm::vec3 end, float duration, RotateMode mode) {
        return Tweens::Rotate([this] { return euler; }, [this](glm::vec3 v) { euler = v; }, end, duration, mode)
            .SetEase(Ease::Linear);
    }
    Tween Add(glm::vec3 by, float duration) {
        return Tweens::RotateAdd([this] { return rotation; }, [this](glm::quat q) { rotation = q; }, by, duration)
            .SetEase(Ease::Linear);
    }
    glm::vec3 Turned(glm::vec3 v) const { return rotation * v; }

    glm::vec3 euler{0.0f};
    // The first argument is w, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct ShortestCase {
    const char* name;
    float from;
    float to;
    float half;  // angle halfway, as a [0, 360) angle
    float end;   // end angle, as a [0, 360) angle
};

TEST_F(TweenRotationTest, FastTakesTheShortestWay) {
    // From 350 to 10 the plain difference is -340, but the short way is +20, which passes 360
    // (read as 0) at half time. From 20 to 740 is two whole turns and so no movement. Half a turn
    // is equally long both ways; the sign of the request decides, so -180 passes -90, read as 270.
    const ShortestCase cases[] = {
        {"across zero upward", 350.0f, 10.0f, 0.0f, 10.0f},
        {"across zero downward", 10.0f, 350.0f, 0.0f, 350.0f},
        {"a full turn back is no turn", 0.0f, -360.0f, 0.0f, 0.0f},
        {"half a turn down stays down", 0.0f, -180.0f, 270.0f, 180.0f},
        {"end beyond a turn", 20.0f, 740.0f, 20.0f, 20.0f},
        {"plain", 90.0f, 180.0f, 135.0f, 180.0f},
    };
    for (const ShortestCase& c : cases) {
        SCOPED_TRACE(c.name);
        euler = glm::vec3(0.0f, 0.0f, c.from);
        Euler(glm::vec3(0.0f, 0.0f, c.to), 1.0f, RotateMode::Fast);
        Step(0.5f);
        EXPECT_NEAR(Wrap360(euler.z), c.half, 1e-3f);
        // This frame ends the tween, so it no longer writes to euler when the next case sets its
        // own start.
        Step(0.5f);
        EXPECT_NEAR(Wrap360(euler.z), c.end, 1e-3f);
    }
}

TEST_F(TweenRotationTest, FastBeyond360TurnsAllTheWay) {
    Euler(glm::vec3(0.0f, 360.0f, 0.0f), 4.0f, RotateMode::FastBeyond360);
    Step(1.0f);
    EXPECT_FLOAT_EQ(euler.y, 90.0f);
    Step(2.0f);
    EXPECT_FLOAT_EQ(euler.y, 270.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(euler.y, 360.0f);
}

// The same request as in the test above, with only the mode changed: 360 is the same direction as
// 0.
TEST_F(TweenRotationTest, SameTargetTheShortestWayDoesNotTurn) {
    Euler(glm::vec3(0.0f, 360.0f, 0.0f), 4.0f, RotateMode::Fast);
    Step(1.0f);
    EXPECT_FLOAT_EQ(euler.y, 0.0f);
}

TEST_F(TweenRotationTest, EndlessSpinRestartsFromTheStartAngles) {
    Euler(glm::vec3(0.0f, 360.0f, 0.0f), 7.5f, RotateMode::FastBeyond360).SetLoops(-1);
    // Nine frames make 16.875 seconds: two plays of 7.5 and 1.875 more, a quarter of the third
    // play.
    Step(1.875f, 9);  // two turns and a quarter
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
}

TEST_F(TweenRotationTest, RelativeTurnAddsToTheStartAngles) {
    euler = glm::vec3(0.0f, 90.0f, 0.0f);
    // Relative makes 360 an offset, so the turn runs from 90 to 450 and passes 270 halfway.
    Euler(glm::vec3(0.0f, 360.0f, 0.0f), 1.0f, RotateMode::FastBeyond360).SetRelative();
    Step(0.5f);
    EXPECT_FLOAT_EQ(euler.y, 270.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(euler.y, 450.0f);
}

TEST_F(TweenRotationTest, AddTurnsTheLongWayAboutTheLocalAxis) {
    Add(glm::vec3(0.0f, 0.0f, -270.0f), 3.0f);
    Step(1.0f);  // -90 so far: the shortest way to -270 would have gone +90
    glm::vec3 x = Turned(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(x.x, 0.0f, 1e-5f);
    EXPECT_NEAR(x.y, -1.0f, 1e-5f);
    // Ending at -270 looks the same as ending at +90, which is why the direction is checked on the
    // way.
    Step(2.0f);
    x = Turned(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(x.x, 0.0f, 1e-5f);
    EXPECT_NEAR(x.y, 1.0f, 1e-5f);
}

TEST_F(TweenRotationTest, AddIsOnTopOfTheStartRotation) {
    // Turned 90 degrees about y first: a turn about the local z axis then moves local x (world -z) toward world y.
    rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    Add(glm::vec3(0.0f, 0.0f, 90.0f), 1.0f);
    Step(1.0f);
    glm::vec3 x = Turned(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(x.x, 0.0f, 1e-5f);
    EXPECT_NEAR(x.y, 1.0f, 1e-5f);
    EXPECT_NEAR(x.z, 0.0f, 1e-5f);
    glm::vec3 z = Turned(glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(z.x, 1.0f, 1e-5f);  // the local z axis itself has not moved
}

TEST_F(TweenRotationTest, HalfTurnStartedWhileTheLastRunsStartsWhereTheLastStands) {
    Add(glm::vec3(0.0f, 0.0f, -180.0f), 0.5f);
    Step(0.25f);
    Add(glm::vec3(0.0f, 0.0f, -180.0f), 0.5f);
    Step(0.25f);  // the first ends at -180 before the second reads its start, then moves on to -270
    // Had the second turn taken its start when it was made, at -90, it would now stand at -180
    // with x pointing to -1.
    glm::vec3 x = Turned(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(x.x, 0.0f, 1e-5f);
    EXPECT_NEAR(x.y, 1.0f, 1e-5f);
    // One more frame completes the second turn; the extra one shows that it then stays put.
    Step(0.25f, 2);
    x = Turned(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(x.x, 1.0f, 1e-5f);  // a full turn in all
    EXPECT_NEAR(x.y, 0.0f, 1e-5f);
}

}  // namespace
