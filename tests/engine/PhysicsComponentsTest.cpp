/*
 * Builds small scenes of balls, boxes and a mesh from components, steps them through Runtime, and
 * checks what physics gives back: hooks heard, transforms, velocities and bodies. A test usually
 * makes a World, fills the scene inside LoadScene with MakeBall and MakeBox, runs frames, then
 * reads the ContactLog those helpers attach. Changes to transforms and collider fields are picked
 * up by a later Step, so a test steps between a change and its check. The time scale is static and
 * shared by the tests, so whoever changes it must put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// At time scale 1 this matches the 0.02 s physics step, which lets the tests below count frames as
// steps.
constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame

// The strings are copies, so an entry can still be read after the other object is destroyed, as
// happens in the Remover test.
struct Seen {
    std::string what;   // "enter", "stay", "hit"
    std::string other;  // the other object's name
    std::string tag;    // the other collider's tag
};

// Entries keep the order in which they were heard, so seen[0] is the first contact.
class ContactLog : public Component {
public:
    std::vector<Seen> seen;
    void OnTriggerEnter(Collider& other) override { seen.push_back({"enter", other.object().name(), other.tag()}); }
    void OnTriggerStay(Collider& other) override { seen.push_back({"stay", other.object().name(), other.tag()}); }
    void OnCollisionEnter(Collider& other) override { seen.push_back({"hit", other.object().name(), other.tag()}); }
    // Compares with the words the hooks write; a misspelt word simply counts 0, which would make a
    // check for no contacts pass unnoticed.
    int Count(const std::string& what) const {
        int n = 0;
        for (const Seen& s : seen)
            if (s.what == what) ++n;
        return n;
    }
};

// Hears only the stays: the enters and hits it leaves to the base hooks.
class StayCount : public Component {
public:
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

// Moves its object by code every frame.
class Mover : public Component {
public:
    glm::vec3 velocity{0.0f};
    // Writes the transform and leaves the body alone, so the physics has to work out the speed
    // from the change of position. The velocity is in units per second of Time::deltaTime.
    void OnFrame() override { transform().SetPosition(transform().position() + velocity * Time::deltaTime()); }
};

// The physics system is built on the runtime, so runtime has to stay the first member: it is then
// constructed first and destroyed last.
struct World {
    Runtime runtime;
    PhysicsSystem physics{runtime};
    Scene& scene() { return runtime.scene(); }
};

// The RigidBody makes the ball fall and react to forces. The scene owns the object; the reference
// is for use while it lives.
SceneObject& MakeBall(Scene& s, const std::string& name, glm::vec3 at, float radius = 0.25f) {
    SceneObject& o = s.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<SphereCollider>().radius = radius;
    o.AddComponent<RigidBody>();
    o.AddComponent<ContactLog>();
    return o;
}

// Without a RigidBody the box is not moved by gravity or by hits, only by writes to its transform.
SceneObject& MakeBox(Scene& s, const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false,
                     const std::string& tag = "Untagged") {
    SceneObject& o = s.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>();
    // Inside a build these writes come before the collider joins the world. Outside one it has
    // joined already at AddComponent, and they take effect at the next step.
    box.size = size;
    box.isTrigger = trigger;
    o.AddComponent<ContactLog>();
    return o;
}

}  // namespace

TEST(PhysicsComponentsTest, BallFallsOntoBumperAndBothHearTheHit) {
    World w;
    SceneObject *ball = nullptr, *floor = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        floor = &MakeBox(s, "floor", {0, -0.5f, 0}, {10, 1, 10});
        ball = &MakeBall(s, "ball", {0, 2, 0});
    });
    // 100 frames are 2 s. Falling the 1.75 units to the floor takes about 0.6 s, which leaves time
    // to settle with the centre one radius, 0.25, above the floor's top at y = 0.
    for (int i = 0; i < 100; ++i) w.runtime.Step(kFrame);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
    auto* ballLog = ball->GetComponent<ContactLog>();
    auto* floorLog = floor->GetComponent<ContactLog>();
    // A resting ball must not repeat its hit. These are ASSERTs because seen[0] below would be
    // read from an empty vector otherwise.
    ASSERT_EQ(ballLog->Count("hit"), 1);
    ASSERT_EQ(floorLog->Count("hit"), 1);
    EXPECT_EQ(ballLog->seen[0].other, "floor");
    EXPECT_EQ(floorLog->seen[0].other, "ball");
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidBody(), ball->GetComponent<RigidBody>());
    EXPECT_EQ(floor->GetComponent<BoxCollider>()->attachedRigidBody(), nullptr);
}

TEST(PhysicsComponentsTest, TriggerReportsTaggedEnterAndStays) {
    World w;
    SceneObject *ball = nullptr, *gate = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        gate = &MakeBox(s, "gate", {0, 0, 0}, {2, 2, 0.5f}, true, "BallPass");
        ball = &MakeBall(s, "ball", {0, 0, -2});
        ball->AddComponent<StayCount>();
    });
    Time::SetTimeScale(1.0f);
    w.physics.world().SetGravity({0, 0, 0});
    // 2 units per second for 100 frames take the ball from z = -2 to about z = 2, well past z =
    // 0.5, where it stops touching the gate.
    ball->GetComponent<RigidBody>()->SetVelocity({0, 0, 2});
    for (int i = 0; i < 100; ++i) w.runtime.Step(kFrame);
    auto* ballLog = ball->GetComponent<ContactLog>();
    ASSERT_EQ(ballLog->Count("enter"), 1);
    EXPECT_EQ(ballLog->seen[0].tag, "BallPass");
    EXPECT_EQ(ballLog->seen[0].other, "gate");
    // 0.5 + 2 x 0.25 = 1 unit inside at 0.04 per step: about 25 steps, and a step or two while Bullet
    // keeps the contact points on the way out.
    EXPECT_GE(ballLog->Count("stay"), 23);
    EXPECT_LE(ballLog->Count("stay"), 28);
    EXPECT_EQ(ball->GetComponent<StayCount>()->stays, ballLog->Count("stay"))
        << "a component with only a stay hook hears every stay";
    EXPECT_EQ(gate->GetComponent<ContactLog>()->Count("enter"), 1);
    EXPECT_EQ(gate->GetComponent<ContactLog>()->seen[0].other, "ball");
    EXPECT_EQ(ballLog->Count("hit"), 0);
}

// Switching a collider on around a ball, re-activating the ball inside a trigger, or a collider's
// object becoming active: each gives a new enter at the next step.
TEST(PhysicsComponentsTest, SwitchingOnInsideEntersAgain) {
    World w;
    SceneObject *ball = nullptr, *zone = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        zone = &MakeBox(s, "zone", {0, 0, 0}, {4, 4, 4}, true, "BallDelete");
        ball = &MakeBall(s, "ball", {0, 0, 0});
    });
    // Without gravity the ball stays at the zone's centre, so each new enter comes from switching
    // something and not from movement.
    w.physics.world().SetGravity({0, 0, 0});
    auto* log = ball->GetComponent<ContactLog>();
    w.runtime.Step(kFrame);
    EXPECT_EQ(log->Count("enter"), 1);

    auto* box = zone->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    w.runtime.Step(kFrame);
    // Switched off, the collider has no body at all, so a pointer taken from body() earlier must
    // not be kept across this.
    EXPECT_EQ(box->body(), nullptr);
    box->SetEnabled(true);
    w.runtime.Step(kFrame);
    EXPECT_EQ(log->Count("enter"), 2);

    ball->SetActive(false);
    w.runtime.Step(kFrame);
    ball->SetActive(true);
    w.runtime.Step(kFrame);
    EXPECT_EQ(log->Count("enter"), 3);

    zone->SetActive(false);
    // Still inside, as the zone reaches to x = 2. The ball moves while the zone is off, and the
    // enter comes when the zone returns.
    ball->transform().SetPosition({1, 0, 0});
    w.runtime.Step(kFrame);
    zone->SetActive(true);
    w.runtime.Step(kFrame);
    EXPECT_EQ(log->Count("enter"), 4);
    // With nothing switched, a further step brings no new enter.
    w.runtime.Step(kFrame);
    EXPECT_EQ(log->Count("enter"), 4);
}

TEST(PhysicsComponentsTest, ObjectMovedByCodePushesBall) {
    World w;
    SceneObject *ball = nullptr, *pusher = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        MakeBox(s, "floor", {0, -0.5f, 0}, {40, 1, 40});
        pusher = &MakeBox(s, "pusher", {-1, 0.5f, 0}, {0.5f, 1, 2});
        pusher->AddComponent<Mover>();
        ball = &MakeBall(s, "ball", {0, 0.25f, 0});
    });
    // Lets the ball settle while the pusher stands still, its face at x = -0.75 and the ball's
    // near side at x = -0.25.
    for (int i = 0; i < 20; ++i) w.runtime.Step(kFrame);
    pusher->GetComponent<Mover>()->velocity = {2, 0, 0};
    // Frames of two steps: the mover's way is shared between them.
    for (int i = 0; i < 25; ++i) w.runtime.Step(2 * kFrame);
    // Each frame moves the pusher 2 x 0.04 = 0.08, that is 0.04 for each of the two steps, and
    // 0.04 / 0.02 = 2. If the first step took the whole way, it would run at 4 and the second at
    // 0.
    EXPECT_NEAR(pusher->GetComponent<BoxCollider>()->body()->velocity().x, 2.0f, 1e-3f);
    EXPECT_GT(ball->transform().position().x, 0.5f);
    EXPECT_GT(ball->GetComponent<RigidBody>()->velocity().x, 1.0f);
}

TEST(PhysicsComponentsTest, WritingPositionTeleportsAndKeepsVelocity) {
    World w;
    SceneObject* ball = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        ball = &MakeBall(s, "ball", {0, 0, 0});
        MakeBox(s, "gate", {0, 0, 3}, {2, 2, 0.5f}, true);
    });
    w.physics.world().SetGravity({0, 0, 0});
    auto* rb = ball->GetComponent<RigidBody>();
    rb->SetVelocity({0, 0, 5});
    w.runtime.Step(kFrame);
    ball->transform().SetPosition({0, 0, 10});  // over the gate in one jump
    w.runtime.Step(kFrame);
    // The written position replaces the simulated one and the step then goes on from it: 10 + 5 x
    // 0.02 = 10.1.
    EXPECT_NEAR(ball->transform().position().z, 10.0f + 5.0f * kFrame, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 5.0f, 1e-5f);
    // The gate at z = 3 lies between the old and the new place, but a jump is not a path, so
    // nothing is entered.
    EXPECT_EQ(ball->GetComponent<ContactLog>()->Count("enter"), 0);
}

TEST(PhysicsComponentsTest, StepsFollowScaledTime) {
    // The expected steps are frames x 0.02 x scale / 0.02: ten frames at scale 0.5 are 0.1 s, or 5
    // steps, and at scale 0 no time passes.
    struct Case {
        float timeScale;
        int frames;
        int steps;
    } cases[] = {{1.0f, 10, 10}, {2.0f, 10, 20}, {0.5f, 10, 5}, {0.0f, 10, 0}};
    for (const Case& c : cases) {
        // A new world for each case, so no part of a step is carried over from the case before.
        World w;
        Time::SetTimeScale(c.timeScale);
        const std::int64_t before = w.physics.world().stepCount();
        for (int i = 0; i < c.frames; ++i) w.runtime.Step(kFrame);
        EXPECT_EQ(w.physics.world().stepCount() - before, c.steps) << c.timeScale;
    }
    // The last case leaves the static scale at 0, which would otherwise outlast this test.
    Time::SetTimeScale(1.0f);
}

TEST(PhysicsComponentsTest, ForceAndImpulseThroughRigidBody) {
    World w;
    SceneObject* ball = nullptr;
    w.runtime.LoadScene([&](Scene& s) { ball = &MakeBall(s, "ball", {0, 0, 0}); });
    w.physics.world().SetGravity({0, 0, 0});
    auto* rb = ball->GetComponent<RigidBody>();
    // A mass other than 1 makes the division visible in both results.
    rb->SetMass(2.0f);
    rb->AddForce({10, 0, 0});
    // A force waits for the next step: nothing yet, then 10 x 0.02 / 2 = 0.1 after it.
    EXPECT_EQ(rb->velocity().x, 0.0f);
    w.runtime.Step(kFrame);
    EXPECT_NEAR(rb->velocity().x, 10.0f * 0.02f / 2.0f, 1e-6f);
    rb->AddForce({0, 4, 0}, ForceMode::Impulse);
    // Read without a step in between, since an impulse acts at once: 4 / 2 = 2.
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-6f);
}

TEST(PhysicsComponentsTest, ScaleFollowsAndShapesChange) {
    World w;
    SceneObject *ball = nullptr, *floor = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        floor = &MakeBox(s, "floor", {0, -0.5f, 0}, {10, 1, 10});
        ball = &MakeBall(s, "ball", {0, 0.25f, 0});
    });
    for (int i = 0; i < 30; ++i) w.runtime.Step(kFrame);
    // The radius becomes 0.25 x 2 = 0.5, which puts the ball partly inside the floor. The frames
    // that follow let it be pushed out to rest at y = 0.5.
    ball->transform().SetLocalScale(glm::vec3(2.0f));
    for (int i = 0; i < 60; ++i) w.runtime.Step(kFrame);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    // A wider floor after a field change.
    auto* box = floor->GetComponent<BoxCollider>();
    // The height grows about the centre at y = -0.5, so the top rises to -0.5 + 1.5 = 1 and the
    // ball of radius 0.5 comes to rest at 1.5.
    box->size = {10, 3, 10};
    box->ShapeChanged();
    for (int i = 0; i < 60; ++i) w.runtime.Step(kFrame);
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.05f);
    // Raycasts name the collider and skip triggers.
    {
        Scene::BuildScope scope(w.scene());  // fields are set before the collider joins
        MakeBox(w.scene(), "cloud", {4, 5, 0}, {1, 1, 1}, true);
    }
    // The ray passes the cloud at y = 5 on its way down and must name the floor's collider beneath
    // it.
    auto hit = w.physics.Raycast({4, 10, 0}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
}

TEST(PhysicsComponentsTest, DestroyingInsideContactHookIsSafe) {
    class Remover : public Component {
    public:
        // Destroys the ball while its contact is still being reported, so the remaining contacts
        // have to be delivered although bodies are going away.
        void OnTriggerEnter(Collider& other) override { other.object().Destroy(); }
    };
    World w;
    SceneObject* zone = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        zone = &MakeBox(s, "zone", {0, 0, 0}, {4, 4, 4}, true);
        zone->AddComponent<Remover>();
        // The balls stand at x = -1, -0.4, 0.2 and 0.8: all within the zone, and 0.6 apart with a
        // diameter of 0.5, so they do not touch each other.
        for (int i = 0; i < 4; ++i) MakeBall(s, "ball" + std::to_string(i), {-1.0f + 0.6f * i, 0, 0});
    });
    w.runtime.Step(kFrame);
    w.runtime.Step(kFrame);
    // One enter for each ball: destroying one must not lose the enters of the others.
    EXPECT_EQ(zone->GetComponent<ContactLog>()->Count("enter"), 4);
    EXPECT_EQ(w.scene().Find("ball0"), nullptr);
    // The zone's body is the one left.
    EXPECT_EQ(w.physics.world().bodyCount(), 1u);
}

// Fields changed on a live collider take effect at the next step; a new shape keeps its contacts.
TEST(PhysicsComponentsTest, FieldChangesApplyAtTheNextStep) {
    World w;
    SceneObject* ball = nullptr;
    w.runtime.LoadScene([&](Scene& s) {
        MakeBox(s, "zone", {0, 0, 0}, {4, 4, 4}, true);
        ball = &MakeBall(s, "ball", {0, 0, 0});
    });
    w.physics.world().SetGravity({0, 0, 0});
    // Made outside a build: the collider joins as a solid box at once, then becomes a trigger.
    SceneObject& veil = w.scene().CreateObject("veil");
    veil.transform().SetPosition({0, 0, 3});
    veil.AddComponent<BoxCollider>().isTrigger = true;
    // The flag was set after the collider joined, so its body stays solid until the next step
    // brings it up to date.
    EXPECT_FALSE(veil.GetComponent<BoxCollider>()->body()->isTrigger());
    w.runtime.Step(kFrame);
    EXPECT_TRUE(veil.GetComponent<BoxCollider>()->body()->isTrigger());
    EXPECT_FALSE(w.physics.Raycast({0, 0, 10}, {0, 0, -1}, 5.0f));

    auto* log = ball->GetComponent<ContactLog>();
    EXPECT_EQ(log->Count("enter"), 1);
    auto* sphere = ball->GetComponent<SphereCollider>();
    PhysicsBody* body = sphere->body();
    sphere->radius = 0.5f;
    w.runtime.Step(kFrame);
    // The shape is replaced within the same body. A new body would begin its contacts afresh and
    // give a second enter, which the count below rules out.
    EXPECT_EQ(sphere->body(), body);
    auto hit = w.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    // From y = 5 down to the top of the grown sphere at y = 0.5. The zone around it is a trigger
    // and does not stop the ray.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    w.runtime.Step(kFrame);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_GE(log->Count("stay"), 2);

    // Turned into a trigger, the ball's collider leaves its rigid body: the body is out of the world.
    sphere->isTrigger = true;
    w.runtime.Step(kFrame);
    // A trigger does not belong to the rigid body, and with no solid collider left that one has no
    // body either. The collider still has a body, now marked as a trigger.
    EXPECT_EQ(sphere->attachedRigidBody(), nullptr);
    EXPECT_EQ(ball->GetComponent<RigidBody>()->body(), nullptr);
    EXPECT_TRUE(sphere->body()->isTrigger());
}

TEST(PhysicsComponentsTest, MeshColliderWithCenterAndScale) {
    World w;
    SceneObject* ball = nullptr;
    MeshCollider* floor = nullptr;
    // Two triangles that share the diagonal from corner 0 to corner 2, wound so that their normals
    // point up towards the falling ball.
    auto quad = std::make_shared<CollisionMesh>(std::vector<glm::vec3>{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}},
                                                std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    w.runtime.LoadScene([&](Scene& s) {
        SceneObject& o = s.CreateObject("floor");
        o.transform().SetLocalScale({5, 1, 5});
        floor = &o.AddComponent<MeshCollider>();
        floor->mesh = quad;
        // Lifts the surface to y = 0.5, so the ball should rest at 0.5 + 0.25 = 0.75. Without the
        // centre it would rest at 0.25.
        floor->center = {0, 0.5f, 0};
        o.AddComponent<ContactLog>();
        ball = &MakeBall(s, "ball", {3, 2, 3});  // inside the scaled quad only
    });
    // Taken before the first step, to compare with the body after 100 frames.
    PhysicsBody* body = floor->body();
    for (int i = 0; i < 100; ++i) w.runtime.Step(kFrame);
    EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.03f);
    EXPECT_EQ(floor->body(), body);  // not rebuilt on every step
    // The ball lands at x = z = 3, right on the diagonal of the two triangles, and it still counts
    // as one hit.
    EXPECT_EQ(floor->object().GetComponent<ContactLog>()->Count("hit"), 1);
}
