/*
 * Runs the bumper, force area, speed pad and warp against real physics, with one physics step per
 * frame. Bodies and triggers are built by the Make helpers, and TestBall stands in for the ball:
 * it logs each call from a field object, then applies it to its rigid body. Tests compare that log
 * with the resulting velocity and position. A body without TestBall shows what happens to objects
 * that don't implement ISpeedUp. Where an exact contact position is needed, HandBall supplies a
 * ball and the test calls the bumper's contact method itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "field/BumperObject.h"
#include "field/ForceArea.h"
#include "field/ISpeedUp.h"
#include "field/SpeeupUPObject.h"
#include "field/WarpArea.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

// A ball as the field objects see it: the speed rules of the ball on its rigid body, and a record of calls.
class TestBall : public Component, public ISpeedUp {
public:
    // ballAt keeps the position at the moment of the call, since the ball has moved on by the time
    // a test reads the log.
    struct Call {
        std::string op;
        glm::vec3 vec{0.0f};
        float value = 0.0f;
        glm::vec3 ballAt{0.0f};
    };
    std::vector<Call> calls;

    // The call is logged before the body is looked up, so a ball without a rigid body still
    // records it.
    void SetSpeedRate(float rate) override {
        calls.push_back({"rate", {}, rate, transform().position()});
        if (auto* rb = object().GetComponent<RigidBody>()) rb->SetVelocity(rb->velocity() * rate);
    }
    // The cap is a squared speed and -1 means no cap. Only a speed strictly above it refuses the
    // push: with cap 4, speed 2 is still pushed (4 > 4 is false) and speed 3 is not. Refused calls
    // are logged too, so the log counts requests, not pushes.
    void AddForce(glm::vec3 vec, float cap) override {
        calls.push_back({"force", vec, cap, transform().position()});
        auto* rb = object().GetComponent<RigidBody>();
        if (!rb) return;
        const glm::vec3 v = rb->velocity();
        if (cap != -1.0f && v.x * v.x + v.y * v.y + v.z * v.z > cap) return;
        rb->AddForce(vec, ForceMode::Impulse);
    }
    int Count(const std::string& op) const {
        int n = 0;
        for (const auto& c : calls) n += c.op == op;
        return n;
    }
};

// The runtime must stay declared before the physics system, which is constructed from it and has
// to be destroyed first. Gravity is zero by default, so velocities change only through contacts
// and field objects.
struct PhysicsField {
    Runtime runtime;
    PhysicsSystem physics;
    explicit PhysicsField(glm::vec3 gravity = {0.0f, 0.0f, 0.0f}) : physics(runtime, Settings(gravity)) {}
    static PhysicsSettings Settings(glm::vec3 g) {
        PhysicsSettings s;
        s.gravity = g;
        return s;
    }
    Scene& scene() { return runtime.scene(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kStep);
    }
};

// The build scope lets the body come up with its radius, velocity and components already set. With
// ball false the object has no ISpeedUp, which makes it the crate of the negative tests.
SceneObject& MakeBody(Scene& s, const std::string& name, glm::vec3 at, glm::vec3 velocity, bool ball) {
    Scene::BuildScope scope(s);
    SceneObject& o = s.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<SphereCollider>().radius = 0.25f;
    auto& rb = o.AddComponent<RigidBody>();
    rb.SetVelocity(velocity);
    if (ball) o.AddComponent<TestBall>();
    return o;
}

// The box is made a trigger inside the build scope, so it never comes up as a solid collider that
// would stop the ball.
template <typename T>
T& MakeTrigger(Scene& s, const std::string& name, glm::vec3 at, glm::vec3 size) {
    Scene::BuildScope scope(s);
    SceneObject& o = s.CreateObject(name);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o.AddComponent<T>();
}

// A ball kept out of the physics world, for contacts delivered by hand.
std::pair<SphereCollider&, TestBall&> HandBall(Scene& s, glm::vec3 at) {
    // With the collider disabled and no rigid body, stepping frames delivers no contacts of its
    // own; AddForce then only logs.
    Scene::BuildScope scope(s);
    SceneObject& ball = s.CreateObject("ball");
    ball.transform().SetPosition(at);
    auto& col = ball.AddComponent<SphereCollider>();
    col.SetEnabled(false);
    return {col, ball.AddComponent<TestBall>()};
}

// The uneven scale (2, 1, 2) lets the tests notice a squash that mixes up axes. The unit box
// becomes 2 x 1 x 2 in the world, its top at 0.5 above the centre.
BumperObject& MakeBumper(Scene& s, glm::vec3 at) {
    Scene::BuildScope scope(s);
    SceneObject& o = s.CreateObject("bumper");
    o.transform().SetPosition(at);
    o.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
    o.AddComponent<BoxCollider>().size = {1.0f, 1.0f, 1.0f};
    auto& b = o.AddComponent<BumperObject>();
    b.setSpeedRate = 6.0f;
    b.animSize = 1.5f;
    b.animDuration = 0.2f;
    return b;
}

}  // namespace

// ---- bumper -------------------------------------------------------------------------------------------

TEST(FieldObjectBumper, KnocksABallAwayFromItsCentreAndSquashes) {
    PhysicsField f({0.0f, -9.81f, 0.0f});
    BumperObject& bumper = MakeBumper(f.scene(), {0.0f, 0.0f, 0.0f});
    // Placed off centre, so the knock must have a sideways part as well as an upward one.
    SceneObject& ball = MakeBody(f.scene(), "ball", {0.6f, 1.5f, 0.0f}, {}, true);
    auto& rec = *ball.GetComponent<TestBall>();
    // The first frame stores initialScale, which the squash is computed from; the hit must come
    // after it.
    f.Steps(1);
    EXPECT_EQ(bumper.initialScale, glm::vec3(2.0f, 1.0f, 2.0f));
    // The ball falls about 0.75 before touching, roughly 20 frames; the limit of 100 only keeps a
    // missed contact from looping forever.
    for (int i = 0; i < 100 && rec.calls.empty(); ++i) f.Steps(1);
    ASSERT_EQ(rec.Count("force"), 1);
    const auto& hit = rec.calls[0];
    EXPECT_EQ(hit.value, -1.0f);  // no speed cap
    EXPECT_NEAR(glm::length(hit.vec), 6.0f, 1e-4f);
    const glm::vec3 d = glm::normalize(hit.ballAt - glm::vec3(0.0f));
    EXPECT_NEAR(glm::dot(glm::normalize(hit.vec), d), 1.0f, 1e-5f);
    EXPECT_GT(ball.GetComponent<RigidBody>()->velocity().y, 0.0f);  // knocked up and away

    // The squash runs 3 x animDuration and ends at the bumper's own scale.
    EXPECT_TRUE(bumper.seq_bumper.IsPlaying());
    // With animDuration 0.2, x grows from 2 to 2 x 1.5 = 3 in the first half duration.
    f.Steps(4);  // 0.1 s (the hit frame ran 0.02 s): the first step, to initialScale x animSize
    EXPECT_NEAR(bumper.transform().localScale().x, 3.0f, 1e-3f);
    // The second step takes a full duration more, and y ends at 1 / 1.5.
    f.Steps(10);  // 0.3 s: to initialScale / animSize
    EXPECT_NEAR(bumper.transform().localScale().y, 1.0f / 1.5f, 1e-3f);
    // This brings the total to 0.7 s, past the end at 0.6 s, so the scale can be compared exactly.
    f.Steps(20);
    EXPECT_EQ(bumper.transform().localScale(), glm::vec3(2.0f, 1.0f, 2.0f));
    EXPECT_TRUE(bumper.seq_bumper.IsComplete());  // kept for the next hit
}

TEST(FieldObjectBumper, IgnoresObjectsThatAreNotBalls) {
    PhysicsField f({0.0f, -9.81f, 0.0f});
    BumperObject& bumper = MakeBumper(f.scene(), {0.0f, 0.0f, 0.0f});
    MakeBody(f.scene(), "crate", {0.0f, 1.5f, 0.0f}, {}, false);
    // 1.2 s is ample for the crate to land, so the missing squash is not due to a missing contact.
    f.Steps(60);
    EXPECT_FALSE(bumper.seq_bumper.IsActive());  // no squash built
    EXPECT_EQ(bumper.transform().localScale(), glm::vec3(2.0f, 1.0f, 2.0f));
}

// Ball and bumper share one position, so there is no direction to normalise. The force call still
// arrives, with a zero vector rather than NaN.
TEST(FieldObjectBumper, DeadCentreGivesNoKnockButSquashesAndEveryHitRestarts) {
    PhysicsField f;
    BumperObject& bumper = MakeBumper(f.scene(), {1.0f, 2.0f, 3.0f});
    f.Steps(1);
    auto [col, rec] = HandBall(f.scene(), {1.0f, 2.0f, 3.0f});

    bumper.OnCollisionEnter(col);
    ASSERT_EQ(rec.Count("force"), 1);
    EXPECT_EQ(rec.calls[0].vec, glm::vec3(0.0f));
    EXPECT_TRUE(bumper.seq_bumper.IsPlaying());
    f.Steps(15);  // 0.3 s in
    // The same node after the second hit shows that the sequence is reused and rewound, not built
    // again.
    const auto node = bumper.seq_bumper.Node();
    bumper.OnCollisionEnter(col);  // restarts from the beginning
    EXPECT_EQ(bumper.seq_bumper.Node(), node);
    EXPECT_EQ(bumper.transform().localScale(), glm::vec3(2.0f, 1.0f, 2.0f));
    // Five frames here against four in the falling test: this hit happens between frames, so no
    // part of the 0.1 s has run yet.
    f.Steps(5);
    EXPECT_NEAR(bumper.transform().localScale().x, 3.0f, 1e-3f);
}

// One squash step divides the scale by animSize, so zero has no usable result. The knock does not
// depend on it and is still given.
TEST(FieldObjectBumper, ZeroSquashFactorIsReportedAndOnlyTheAnimationIsSkipped) {
    PhysicsField f;
    BumperObject& bumper = MakeBumper(f.scene(), {0.0f, 0.0f, 0.0f});
    bumper.animSize = 0.0f;
    f.Steps(1);
    auto [col, rec] = HandBall(f.scene(), {0.0f, 1.0f, 0.0f});
    LogCapture log;
    bumper.OnCollisionEnter(col);
    EXPECT_EQ(rec.Count("force"), 1);
    EXPECT_TRUE(log.Contains("animSize"));
    EXPECT_FALSE(bumper.seq_bumper.IsActive());
}

// ---- force area, speed-up pad, warp -------------------------------------------------------------------

TEST(FieldObjectForceArea, PushesEachStepOnlyWhileTheBallIsNoFasterThanItsRate) {
    // The area reaches 20 to each side and the ball starts at -15, so at speeds up to 3 it stays
    // inside for the whole test.
    PhysicsField f;
    auto& area = MakeTrigger<ForceArea>(f.scene(), "area", {0.0f, 0.0f, 0.0f}, {40.0f, 4.0f, 4.0f});
    area.forceVec = {0.5f, 0.0f, 0.0f};  // x rate 2: an impulse of 1 per step, cap 4 (speed 2)
    SceneObject& ball = MakeBody(f.scene(), "ball", {-15.0f, 0.0f, 0.0f}, {}, true);
    auto& rec = *ball.GetComponent<TestBall>();
    auto* rb = ball.GetComponent<RigidBody>();
    f.Steps(20);
    // Speeds 0, 1 and 2 (squared 4, equal to the cap) take the push; at 3 the area does nothing.
    ASSERT_GE(rec.Count("force"), 3);
    for (const auto& c : rec.calls) {
        EXPECT_EQ(c.vec, glm::vec3(1.0f, 0.0f, 0.0f));
        EXPECT_EQ(c.value, 4.0f);
    }
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);

    // Slowed below the cap, it is pushed again.
    rb->SetVelocity({1.5f, 0.0f, 0.0f});
    // 1.5 squared is 2.25, below the cap of 4, so one more impulse of 1 is taken.
    f.Steps(1);
    EXPECT_NEAR(rb->velocity().x, 2.5f, 1e-4f);

    // The gimmick's speed changes both strength and cap.
    area.SetSpeed(4.0f);
    rb->SetVelocity({0.0f, 0.0f, 0.0f});
    // The count shows that the last entry comes from this step and not from before SetSpeed. Rate
    // 4 gives 0.5 x 4 = 2 for the push and 4 x 4 = 16 for the cap.
    const std::size_t before = rec.calls.size();
    f.Steps(1);
    ASSERT_GT(rec.calls.size(), before);
    EXPECT_EQ(rec.calls.back().vec, glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(rec.calls.back().value, 16.0f);
}

TEST(FieldObjectForceArea, LeavesOtherBodiesAlone) {
    PhysicsField f;
    auto& area = MakeTrigger<ForceArea>(f.scene(), "area", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
    area.forceVec = {0.0f, 5.0f, 0.0f};
    SceneObject& crate = MakeBody(f.scene(), "crate", {0.0f, 0.0f, 0.0f}, {}, false);
    f.Steps(10);
    EXPECT_EQ(crate.GetComponent<RigidBody>()->velocity(), glm::vec3(0.0f));
}

TEST(FieldObjectSpeedPad, MultipliesOncePerEntry) {
    PhysicsField f;
    MakeTrigger<SpeeupUPObject>(f.scene(), "pad1", {-2.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 2.0f});
    auto& pad2 = MakeTrigger<SpeeupUPObject>(f.scene(), "pad2", {2.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 2.0f});
    pad2.setSpeedRate = 1.5f;
    // Lies beyond the point where the run stops, so a third call would mean that a pad acts
    // without being entered.
    MakeTrigger<SpeeupUPObject>(f.scene(), "pad3", {20.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 2.0f});
    SceneObject& ball = MakeBody(f.scene(), "ball", {-6.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, true);
    auto& rec = *ball.GetComponent<TestBall>();
    auto* rb = ball.GetComponent<RigidBody>();
    for (int i = 0; i < 400 && ball.transform().position().x < 4.0f; ++i) f.Steps(1);
    ASSERT_EQ(rec.Count("rate"), 2);  // a stay inside a pad does not multiply again
    EXPECT_EQ(rec.calls[0].value, 2.0f);
    EXPECT_EQ(rec.calls[1].value, 1.5f);
    // 2 x 2 from the first pad, which keeps its default rate, then x 1.5 from the second.
    EXPECT_NEAR(rb->velocity().x, 6.0f, 1e-4f);

    // Crossing the same pad again multiplies again.
    ball.transform().SetPosition({-4.0f, 0.0f, 0.0f});
    rb->SetVelocity({1.0f, 0.0f, 0.0f});
    // Stops at -1, after the first pad but short of the second, so exactly one more call is
    // expected.
    for (int i = 0; i < 400 && ball.transform().position().x < -1.0f; ++i) f.Steps(1);
    EXPECT_EQ(rec.Count("rate"), 3);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
}

TEST(FieldObjectSpeedPad, IgnoresOtherBodies) {
    PhysicsField f;
    MakeTrigger<SpeeupUPObject>(f.scene(), "pad", {0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 2.0f});
    SceneObject& crate = MakeBody(f.scene(), "crate", {-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, false);
    // In 100 steps the crate travels 4 units, from -2 to 2, and so passes right through the pad.
    f.Steps(100);
    EXPECT_NEAR(crate.GetComponent<RigidBody>()->velocity().x, 2.0f, 1e-4f);
}

// The exit has no collider, so arriving there triggers nothing more.
TEST(FieldObjectWarp, MovesAnyEnteringObjectAndKeepsItsVelocity) {
    PhysicsField f;
    auto& warp = MakeTrigger<WarpArea>(f.scene(), "warp", {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 2.0f});
    SceneObject& target = f.scene().CreateObject("exit");
    target.transform().SetPosition({50.0f, 10.0f, -5.0f});
    warp.targetPosi = &target;
    struct Row {
        const char* name;
        bool ball;
        glm::vec3 velocity;
    };
    for (const Row& r : {Row{"ball", true, {3.0f, 0.5f, 0.0f}}, Row{"crate", false, {4.0f, 0.0f, 0.25f}}}) {
        SceneObject& o = MakeBody(f.scene(), r.name, {-2.0f, 0.0f, 0.0f}, r.velocity, r.ball);
        // The loop ends on the step that shows the jump. The 0.2 tolerance covers the little way
        // an object may travel after landing, at most 0.08 per step.
        for (int i = 0; i < 200 && o.transform().position().x < 40.0f; ++i) f.Steps(1);
        auto* rb = o.GetComponent<RigidBody>();
        EXPECT_NEAR(o.transform().position().x, 50.0f, 0.2f) << r.name;
        EXPECT_NEAR(o.transform().position().y, 10.0f, 0.2f) << r.name;
        EXPECT_NEAR(rb->velocity().x, r.velocity.x, 1e-4f) << r.name;
        EXPECT_NEAR(rb->velocity().y, r.velocity.y, 1e-4f) << r.name;
        EXPECT_NEAR(rb->velocity().z, r.velocity.z, 1e-4f) << r.name;
        // Taken out of the world so that it can't touch the next object, which arrives at the same
        // exit.
        o.SetActive(false);
    }
}
