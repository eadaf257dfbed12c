#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

struct Contact {
    ContactKind kind;
    PhysicsBody* self;
    PhysicsBody* other;
    std::int64_t step;
};

class Recorder : public ContactListener {
public:
    explicit Recorder(PhysicsWorld& w) : world(w) {}
    void OnContact(ContactKind kind, PhysicsBody& self, PhysicsBody& other) override {
        contacts.push_back({kind, &self, &other, world.stepCount()});
        if (onContact) onContact(kind, self, other);
    }
    int Count(ContactKind kind, const PhysicsBody* self = nullptr) const {
        int n = 0;
        for (const Contact& c : contacts)
            if (c.kind == kind && (!self || c.self == self)) ++n;
        return n;
    }
    PhysicsWorld& world;
    std::vector<Contact> contacts;
    std::function<void(ContactKind, PhysicsBody&, PhysicsBody&)> onContact;
};

PhysicsBody::Desc Ball(glm::vec3 at, float radius = 0.25f, float mass = 1.0f) {
    PhysicsBody::Desc d;
    d.kind = PhysicsBody::Kind::Dynamic;
    d.parts = {ShapePart::Sphere(radius)};
    d.position = at;
    d.mass = mass;
    return d;
}

PhysicsBody::Desc Block(glm::vec3 at, glm::vec3 size, bool trigger = false) {
    PhysicsBody::Desc d;
    d.kind = PhysicsBody::Kind::Kinematic;
    d.parts = {ShapePart::Box(size)};
    d.position = at;
    d.trigger = trigger;
    return d;
}

PhysicsSettings NoGravity() {
    PhysicsSettings s;
    s.gravity = glm::vec3(0.0f);
    return s;
}

}  // namespace

// Force mode changes the velocity by force x step / mass at the next step; impulse mode by
// impulse / mass at once.
TEST(PhysicsWorldTest, ForceAndImpulseChangeVelocity) {
    struct Case {
        ForceMode mode;
        float amount;
        float mass;
        float beforeStep;  // velocity change read before the next step
        float afterStep;   // after it
    } cases[] = {
        {ForceMode::Force, 10.0f, 1.0f, 0.0f, 10.0f * kStep / 1.0f},
        {ForceMode::Force, 10.0f, 4.0f, 0.0f, 10.0f * kStep / 4.0f},
        {ForceMode::Force, -3.0f, 0.5f, 0.0f, -3.0f * kStep / 0.5f},
        {ForceMode::Impulse, 10.0f, 1.0f, 10.0f, 10.0f},
        {ForceMode::Impulse, 10.0f, 4.0f, 2.5f, 2.5f},
        {ForceMode::Impulse, -3.0f, 0.5f, -6.0f, -6.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;  // gravity along -y does not touch x
        PhysicsBody& ball = world.CreateBody(Ball({0, 10, 0}, 0.25f, c.mass));
        ball.SetVelocity({1.0f, 0, 0});
        ball.AddForce({c.amount, 0, 0}, c.mode);
        EXPECT_NEAR(ball.velocity().x - 1.0f, c.beforeStep, 1e-5f) << static_cast<int>(c.mode) << " " << c.mass;
        world.Step();
        EXPECT_NEAR(ball.velocity().x - 1.0f, c.afterStep, 1e-5f) << static_cast<int>(c.mode) << " " << c.mass;
        // A force lasts one step only.
        world.Step();
        EXPECT_NEAR(ball.velocity().x - 1.0f, c.afterStep, 1e-5f);
        EXPECT_NEAR(ball.velocity().y, -9.81f * 2 * kStep, 1e-4f);
    }
}

TEST(PhysicsWorldTest, AdvanceRunsFixedStepsBoundedPerFrame) {
    PhysicsSettings s;
    s.maxStepsPerFrame = 3;
    PhysicsWorld world(s);
    std::vector<std::pair<int, int>> hooks;
    world.beforeStep = [&](int i, int n) { hooks.push_back({i, n}); };
    struct Frame {
        float delta;
        int steps;
    } frames[] = {
        {0.02f, 1}, {0.01f, 0}, {0.01f, 1}, {0.05f, 2}, {0.0f, 0}, {0.011f, 1},  // 0.01 + 0.011 carried
        {0.5f, 3},                                                              // capped, the rest dropped
        {0.019f, 1},                                                            // the carry is under a step
        {0.0f, 0},
    };
    for (const Frame& f : frames) EXPECT_EQ(world.Advance(f.delta), f.steps) << f.delta;
    EXPECT_EQ(world.stepCount(), 9);
    ASSERT_EQ(hooks.size(), 9u);
    EXPECT_EQ(hooks[2], std::make_pair(0, 2));
    EXPECT_EQ(hooks[3], std::make_pair(1, 2));
    // Many exact frames do not lose steps to rounding.
    PhysicsWorld other;
    int total = 0;
    for (int i = 0; i < 1000; ++i) total += other.Advance(0.02f);
    EXPECT_EQ(total, 1000);
    total = 0;
    for (int i = 0; i < 900; ++i) total += other.Advance(1.0f / 45.0f);
    EXPECT_EQ(total, 1000);
}

// A ball crossing a trigger slowly: one enter, then one stay per step while inside, on both sides.
TEST(PhysicsWorldTest, TriggerEnterOnceAndStayEachStep) {
    PhysicsWorld world(NoGravity());
    Recorder rec(world);
    PhysicsBody& gate = world.CreateBody(Block({0, 0, 0}, {1, 1, 1}, true));
    PhysicsBody& ball = world.CreateBody(Ball({-2, 0, 0}));
    gate.SetListener(&rec);
    ball.SetListener(&rec);
    ball.SetVelocity({2.5f, 0, 0});  // 0.05 per step
    int insideSteps = 0;
    for (int i = 0; i < 80; ++i) {
        world.Step();
        const float x = ball.position().x;
        if (std::fabs(x) < 0.5f + 0.25f) ++insideSteps;
    }
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter, &ball), 1);
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter, &gate), 1);
    EXPECT_EQ(rec.Count(ContactKind::CollisionEnter), 0);
    const int stays = rec.Count(ContactKind::TriggerStay, &ball);
    EXPECT_EQ(rec.Count(ContactKind::TriggerStay, &gate), stays);
    // Overlap is seen one step late (Bullet finds contacts before it moves the bodies).
    EXPECT_NEAR(stays, insideSteps - 1, 1);
    // Stays come one per step, after the enter, with nothing between.
    std::vector<std::int64_t> steps;
    for (const Contact& c : rec.contacts)
        if (c.self == &ball) steps.push_back(c.step);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i], steps[i - 1] + 1);
    EXPECT_NEAR(ball.velocity().x, 2.5f, 1e-6f);  // a trigger does not push
}

// A collider switched on around a body, or a body switched on inside a trigger, enters again.
TEST(PhysicsWorldTest, ReenterAfterSwitchingOn) {
    PhysicsWorld world(NoGravity());
    Recorder rec(world);
    PhysicsBody& zone = world.CreateBody(Block({0, 0, 0}, {2, 2, 2}, true));
    PhysicsBody& ball = world.CreateBody(Ball({0, 0, 0}));
    ball.SetListener(&rec);
    world.Step();
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter), 1);
    world.Step();
    EXPECT_EQ(rec.Count(ContactKind::TriggerStay), 1);

    zone.SetEnabled(false);
    world.Step();
    zone.SetEnabled(true);
    world.Step();
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter), 2);

    // Off and on between two steps still counts as a new entry.
    ball.SetEnabled(false);
    ball.SetEnabled(true);
    world.Step();
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter), 3);
    EXPECT_EQ(rec.contacts.back().other, &zone);
    world.Step();
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter), 3);

    // A disabled body hears nothing.
    ball.SetEnabled(false);
    const std::size_t before = rec.contacts.size();
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(rec.contacts.size(), before);
}

// A ball bouncing off a body-less bumper: both sides get one collision enter.
TEST(PhysicsWorldTest, CollisionEnterOnStaticBumper) {
    PhysicsWorld world(NoGravity());
    Recorder rec(world);
    PhysicsBody& bumper = world.CreateBody(Block({2, 0, 0}, {1, 1, 1}));
    PhysicsBody& ball = world.CreateBody(Ball({0, 0, 0}));
    bumper.SetListener(&rec);
    ball.SetListener(&rec);
    ball.SetVelocity({5, 0, 0});
    for (int i = 0; i < 50; ++i) world.Step();
    EXPECT_EQ(rec.Count(ContactKind::CollisionEnter, &bumper), 1);
    EXPECT_EQ(rec.Count(ContactKind::CollisionEnter, &ball), 1);
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter), 0);
    EXPECT_LT(ball.position().x, 1.5f - 0.25f + 0.01f);  // it did not pass
    EXPECT_NEAR(bumper.position().x, 2.0f, 1e-6f);
}

// A ball resting on the ground: one enter, no repeats while it rests; it never sleeps.
TEST(PhysicsWorldTest, RestingBallEntersOnceAndNeverSleeps) {
    PhysicsWorld world;
    Recorder rec(world);
    world.CreateBody(Block({0, -0.5f, 0}, {20, 1, 20}));
    PhysicsBody& ball = world.CreateBody(Ball({0, 0.3f, 0}));
    ball.SetListener(&rec);
    for (int i = 0; i < 300; ++i) world.Step();  // 6 s, past Bullet's sleeping time
    EXPECT_EQ(rec.Count(ContactKind::CollisionEnter), 1);
    EXPECT_NEAR(ball.position().y, 0.25f, 0.02f);
    ball.AddForce({50, 0, 0}, ForceMode::Force);
    world.Step();
    world.Step();
    EXPECT_GT(ball.velocity().x, 0.5f);
}

// A kinematic block moved by code each step pushes a resting ball along with its motion.
TEST(PhysicsWorldTest, KinematicMoverPushesRestingBall) {
    PhysicsWorld world;
    world.CreateBody(Block({0, -0.5f, 0}, {40, 1, 40}));
    PhysicsBody& pusher = world.CreateBody(Block({-1, 0.5f, 0}, {0.5f, 1, 2}));
    PhysicsBody& ball = world.CreateBody(Ball({0, 0.25f, 0}));
    for (int i = 0; i < 20; ++i) world.Step();
    ASSERT_NEAR(ball.velocity().x, 0.0f, 1e-3f);
    const float speed = 2.0f;
    float x = -1.0f;
    for (int i = 0; i < 50; ++i) {
        x += speed * kStep;
        pusher.MoveTo({x, 0.5f, 0}, glm::quat(1, 0, 0, 0));
        world.Step();
        EXPECT_NEAR(pusher.velocity().x, speed, 1e-3f);
    }
    EXPECT_GT(ball.position().x, 0.5f);
    EXPECT_GT(ball.position().x, x + 0.25f - 0.05f);  // ahead of the pusher's face
    EXPECT_GT(ball.velocity().x, speed * 0.5f);
    // A teleport is no motion: nothing is pushed by it.
    pusher.Teleport({10, 0.5f, 0}, glm::quat(1, 0, 0, 0));
    world.Step();
    EXPECT_NEAR(pusher.velocity().x, 0.0f, 1e-6f);
}

// A ball far faster than a thin trigger's thickness per step still enters it (swept test).
TEST(PhysicsWorldTest, FastBallEntersThinTrigger) {
    struct Case {
        glm::vec3 velocity;
        glm::vec3 start;
    } cases[] = {
        {{0, 0, 200}, {0, 0, -3}},   // 4 units per step through 0.02
        {{0, -150, 0}, {0, 3, 0.3f}},  // falling through a horizontal gate, off centre
        {{60, 0, 60}, {-2, 0, -2}},  // diagonal
    };
    for (const Case& c : cases) {
        PhysicsWorld world(NoGravity());
        Recorder rec(world);
        const bool vertical = c.velocity.y != 0.0f;
        PhysicsBody& gate = world.CreateBody(Block({0, 0, 0}, vertical ? glm::vec3(1, 0.02f, 1) : glm::vec3(1, 1, 0.02f), true));
        PhysicsBody& ball = world.CreateBody(Ball(c.start, 0.1f));
        gate.SetListener(&rec);
        ball.SetListener(&rec);
        ball.SetVelocity(c.velocity);
        for (int i = 0; i < 10; ++i) world.Step();
        EXPECT_EQ(rec.Count(ContactKind::TriggerEnter, &ball), 1) << c.velocity.x << "," << c.velocity.y;
        EXPECT_EQ(rec.Count(ContactKind::TriggerEnter, &gate), 1);
        EXPECT_GT(glm::length(ball.position() - c.start), 5.0f);  // it went through
    }
    // A fast ball that misses the trigger is not reported.
    PhysicsWorld world(NoGravity());
    Recorder rec(world);
    world.CreateBody(Block({0, 0, 0}, {1, 1, 0.02f}, true)).SetListener(&rec);
    PhysicsBody& ball = world.CreateBody(Ball({2, 0, -3}, 0.1f));
    ball.SetVelocity({0, 0, 200});
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_TRUE(rec.contacts.empty());
}

// Fast balls do not tunnel through thin solid walls either.
TEST(PhysicsWorldTest, FastBallStopsAtThinWall) {
    PhysicsWorld world(NoGravity());
    world.CreateBody(Block({0, 0, 0}, {4, 4, 0.05f}));
    PhysicsBody& ball = world.CreateBody(Ball({0, 0, -3}, 0.1f));
    ball.SetVelocity({0, 0, 150});
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_LT(ball.position().z, 0.0f);
}

TEST(PhysicsWorldTest, TeleportKeepsVelocity) {
    PhysicsWorld world(NoGravity());
    Recorder rec(world);
    PhysicsBody& ball = world.CreateBody(Ball({0, 0, 0}));
    world.CreateBody(Block({0, 0, 5}, {1, 1, 1}, true));
    ball.SetListener(&rec);
    ball.SetVelocity({0, 0, 3});
    world.Step();
    // Jumping over a trigger is not a pass.
    ball.Teleport({0, 0, 10}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(ball.position(), glm::vec3(0, 0, 10));
    EXPECT_NEAR(ball.velocity().z, 3.0f, 1e-6f);
    world.Step();
    EXPECT_NEAR(ball.position().z, 10.0f + 3.0f * kStep, 1e-5f);
    EXPECT_NEAR(ball.velocity().z, 3.0f, 1e-6f);
    EXPECT_TRUE(rec.contacts.empty());
}

TEST(PhysicsWorldTest, RaycastIgnoresTriggersAndDisabledBodies) {
    PhysicsWorld world(NoGravity());
    PhysicsBody& trigger = world.CreateBody(Block({0, 0, -2}, {2, 2, 0.5f}, true));
    PhysicsBody& near = world.CreateBody(Block({0, 0, -5}, {2, 2, 1}));
    PhysicsBody& far = world.CreateBody(Block({0, 0, -9}, {2, 2, 1}));
    (void)trigger;
    auto hit = world.Raycast({0, 0, 0}, {0, 0, -2}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &near);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, 1.0f, 1e-4f);
    near.SetEnabled(false);
    hit = world.Raycast({0, 0, 0}, {0, 0, -1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &far);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}, 5.0f));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
}

// Listeners may switch off or destroy bodies while contacts are being reported; contacts of a body
// that left the world are dropped, and nothing reads freed memory.
TEST(PhysicsWorldTest, ListenersMayDestroyBodiesDuringDispatch) {
    PhysicsWorld world(NoGravity());
    Recorder rec(world);
    std::vector<PhysicsBody*> balls;
    for (int i = 0; i < 5; ++i) {
        balls.push_back(&world.CreateBody(Ball({-1.0f + 0.5f * i, 0, 0}, 0.1f)));
        balls.back()->SetListener(&rec);
    }
    // Entered the world after the balls, so each ball hears of a contact before the zone does.
    PhysicsBody& zone = world.CreateBody(Block({0, 0, 0}, {4, 4, 4}, true));
    zone.SetListener(&rec);
    // The zone destroys every ball it meets; ball 0 switches ball 1 off when it enters.
    rec.onContact = [&](ContactKind, PhysicsBody& self, PhysicsBody& other) {
        if (&self == &zone) world.DestroyBody(other);
        if (&self == balls[0]) balls[1]->SetEnabled(false);
    };
    world.Step();
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter, &zone), 4);
    int ballEnters = 0;
    for (const Contact& c : rec.contacts)
        if (c.self != &zone) {
            ++ballEnters;
            EXPECT_NE(c.self, balls[1]);
        }
    EXPECT_EQ(ballEnters, 4);
    EXPECT_EQ(world.bodyCount(), 2u);  // the zone and the switched-off ball 1
    EXPECT_FALSE(balls[1]->enabled());
    // Ball 1 comes back inside the zone: a new entry, and the zone destroys it too.
    balls[1]->SetEnabled(true);
    world.Step();
    EXPECT_EQ(rec.Count(ContactKind::TriggerEnter, &zone), 5);
    EXPECT_EQ(world.bodyCount(), 1u);
    world.Step();
    EXPECT_EQ(rec.contacts.size(), 9u);
}

TEST(PhysicsWorldTest, ScaleAndShapeChangesFollow) {
    PhysicsWorld world(NoGravity());
    PhysicsBody& box = world.CreateBody(Block({0, 0, -5}, {1, 1, 1}));
    auto hit = world.Raycast({0, 0, 0}, {0, 0, -1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    box.SetScale({1, 1, 4});
    hit = world.Raycast({0, 0, 0}, {0, 0, -1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
    // A sphere takes the largest scale component.
    box.SetShape({ShapePart::Sphere(0.5f, {0, 0, 0.25f})}, {2, 1, 1});
    hit = world.Raycast({0, 0, 0}, {0, 0, -1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f - 0.25f - 1.0f, 1e-3f);
}

TEST(PhysicsWorldTest, MeshColliderBlocksAndTriggers) {
    // A quad in the xz plane at y = 0.
    auto quad = std::make_shared<CollisionMesh>(
        std::vector<glm::vec3>{{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}},
        std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2, 7, 8, 9});  // the last triangle is out of range
    EXPECT_EQ(quad->triangleCount(), 2);
    PhysicsWorld world;
    PhysicsBody::Desc floor;
    floor.parts = {ShapePart::Mesh(quad)};
    world.CreateBody(floor);
    PhysicsBody& ball = world.CreateBody(Ball({0, 1, 0}));
    for (int i = 0; i < 100; ++i) world.Step();
    EXPECT_NEAR(ball.position().y, 0.25f, 0.03f);
    auto hit = world.Raycast({1, 5, 1}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
    // No triangles: no shape, and no crash.
    PhysicsBody::Desc empty;
    empty.parts = {ShapePart::Mesh(std::make_shared<CollisionMesh>(std::vector<glm::vec3>{}, std::vector<std::uint32_t>{}))};
    world.CreateBody(empty);
    world.Step();
}
