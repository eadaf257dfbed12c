// Stepping N balls over static ramps: the engine's physics layer against the same world on bare Bullet.
// Each run builds its world, lets it run 50 steps, then times 200 fixed steps of 0.02 s; five runs each,
// compare the min rows. mean_y (the balls' mean height at the end) shows the worlds moved alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Times the same ball course at three levels: bare Bullet, the engine's PhysicsWorld, and scene
// objects driven through PhysicsSystem. Course and BallStart feed all three, so the gaps between
// their times are what each layer adds, and a clearly different mean_y means the setups have
// drifted apart. Every benchmark builds its world, warms up untimed, times the steps and only then
// reads the heights. A change to the bodies in one of them has to be matched in the other two.
constexpr float kStep = 0.02f;
constexpr float kRadius = 0.25f;
// 50 steps are 1 s of falling, about 4.9 m when unhindered, so balls starting at y 21 have met the
// upper ramps before timing begins.
constexpr int kWarmup = 50;
constexpr int kTimed = 200;

struct Block {
    // Center and size are full extents in world units; Bullet's box takes half extents, so the
    // bare version halves the size.
    glm::vec3 center;
    glm::vec3 size;
    float tiltDegrees;  // about z
    bool trigger;
};

// A floor with walls, ten ramps in a zig-zag and three thin gate triggers.
std::vector<Block> Course() {
    // The floor's top is at y 0 and the walls' inner faces at 15 on each side, which encloses the
    // start grid.
    std::vector<Block> blocks;
    blocks.push_back({{0, -0.5f, 0}, {30, 1, 30}, 0, false});
    blocks.push_back({{15.5f, 10, 0}, {1, 22, 30}, 0, false});
    blocks.push_back({{-15.5f, 10, 0}, {1, 22, 30}, 0, false});
    blocks.push_back({{0, 10, 15.5f}, {30, 22, 1}, 0, false});
    blocks.push_back({{0, 10, -15.5f}, {30, 22, 1}, 0, false});
    for (int i = 0; i < 10; ++i) {
        // Sides alternate: ramp 0 sits at x -4, y 18 tilted +12 degrees, ramp 1 at x 4, y 16.4
        // tilted -12, and so on down to ramp 9 at y 3.6.
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        blocks.push_back({{side * 4.0f, 18.0f - 1.6f * i, 0}, {18, 0.3f, 28}, side * -12.0f, false});
    }
    for (int i = 0; i < 3; ++i) blocks.push_back({{-8.0f + 8.0f * i, 2.0f, 0}, {4, 0.05f, 28}, 0, true});
    return blocks;
}

glm::vec3 BallStart(int i) {
    // Balls start in layers of 1600 on a 0.6 grid, wider than their 0.5 diameter, so none overlap
    // at the start. Ball 1999 is in layer 1 with k 399: column 39, row 9, which gives (11.7, 21.6,
    // -6.3).
    const int perLayer = 40 * 40;
    const int layer = i / perLayer, k = i % perLayer;
    return {-11.7f + 0.6f * (k % 40), 21.0f + 0.6f * layer, -11.7f + 0.6f * (k / 40)};
}

glm::quat Tilt(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

btTransform ToBt(glm::vec3 p, glm::quat q) {
    // Bullet's quaternion takes w last, while glm's constructor takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
}

// Bare Bullet, set up as the layer sets up its bodies.
void BM_BareBullet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The world keeps pointers to these four, so they are declared before it and destroyed after
    // it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Limits the bounding box updates of a step to active bodies.
    world.setForceUpdateAllAabbs(false);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (const Block& b : Course()) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x / 2, b.size.y / 2, b.size.z / 2)));
        // Mass 0 makes the body immovable; the kinematic flag is added on top below.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes.back().get());
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies.back();
        int flags = body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Flags and transform are set before addRigidBody, which derives the collision filter from
        // the flags and the broadphase bounds from the transform.
        body.setCollisionFlags(flags);
        body.setWorldTransform(ToBt(b.center, Tilt(b.tiltDegrees)));
        world.addRigidBody(&body);
    }
    // One shape serves all the balls, as it holds no state of a single body. Its inertia at mass 1
    // is 0.4 * 0.25 * 0.25 = 0.025 about each axis.
    btSphereShape sphere(kRadius);
    btVector3 inertia;
    sphere.calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < n; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &sphere, inertia);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies.back();
        body.setWorldTransform(ToBt(BallStart(i), glm::quat(1, 0, 0, 0)));
        // Balls never fall asleep, so resting ones keep costing time and the load does not fade
        // during the run.
        body.setActivationState(DISABLE_DEACTIVATION);
        // A ball moving more than its radius in one step (0.25 in 0.02 s, so above 12.5 units a
        // second) is swept with a slightly smaller sphere, to keep it from passing through thin
        // boxes.
        body.setCcdMotionThreshold(kRadius);
        body.setCcdSweptSphereRadius(kRadius * 0.9f);
        world.addRigidBody(&body);
    }
    // With 0 as the substep limit Bullet advances exactly one step of the given length, without
    // accumulating or interpolating time.
    for (int i = 0; i < kWarmup; ++i) world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
    double height = 0.0;
    // The balls were added after the blocks, so they are the last n bodies; the blocks must not
    // count in the mean.
    for (std::size_t i = bodies.size() - n; i < bodies.size(); ++i) height += bodies[i]->getWorldTransform().getOrigin().y();
    state.counters["mean_y"] = height / n;
    // The bodies are destroyed before the world, so it has to let go of them first.
    for (auto& b : bodies) world.removeRigidBody(b.get());
    state.SetItemsProcessed(state.iterations() * n);
}

// One instance is given to every body, blocks included, so the figure counts calls of any kind,
// not distinct contacts.
class NullListener : public ContactListener {
public:
    long contacts = 0;
    void OnContact(ContactKind, PhysicsBody&, PhysicsBody&) override { ++contacts; }
};

// The physics layer without the scene: bodies with listeners, contact bookkeeping, trigger sweeps.
void BM_PhysicsWorld(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PhysicsWorld world;
    NullListener listener;
    for (const Block& b : Course()) {
        // The kind stays at its default for blocks; just the balls ask for Dynamic.
        PhysicsBody::Desc d;
        d.parts = {ShapePart::Box(b.size)};
        d.position = b.center;
        d.rotation = Tilt(b.tiltDegrees);
        d.trigger = b.trigger;
        d.listener = &listener;
        world.CreateBody(d);
    }
    std::vector<PhysicsBody*> balls;
    for (int i = 0; i < n; ++i) {
        PhysicsBody::Desc d;
        d.kind = PhysicsBody::Kind::Dynamic;
        d.parts = {ShapePart::Sphere(kRadius)};
        d.position = BallStart(i);
        d.listener = &listener;
        // Keeps addresses of the returned bodies, which therefore must stay put while more are
        // created.
        balls.push_back(&world.CreateBody(d));
    }
    for (int i = 0; i < kWarmup; ++i) world.Step();
    for (auto _ : state) world.Step();
    double height = 0.0;
    for (PhysicsBody* b : balls) height += b->position().y;
    state.counters["mean_y"] = height / n;
    state.SetItemsProcessed(state.iterations() * n);
    // The listener has counted since the warm-up, so the divisor is 50 + 200 = 250 steps. That
    // holds only while the registration fixes the iterations at kTimed.
    state.counters["contacts/step"] = static_cast<double>(listener.contacts) / (kWarmup + kTimed);
}

// Counts what the components hear, like a ball or gate would.
class ContactCounter : public Component {
public:
    // Shared by all instances and kept between runs, so each run has to reset it.
    static inline long count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
    void OnTriggerStay(Collider&) override { ++count; }
    void OnCollisionEnter(Collider&) override { ++count; }
};

// The whole layer on scene objects: colliders and rigid bodies, transforms read and written each step.
void BM_SceneComponents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Runtime runtime;
    // Driven directly through Run; the runtime is never stepped, which leaves the rest of a frame
    // out of the timing.
    PhysicsSystem physics;
    runtime.LoadScene([&](Scene& s) {
        for (const Block& b : Course()) {
            SceneObject& o = s.CreateObject("block");
            o.transform().SetPosition(b.center);
            o.transform().SetRotation(Tilt(b.tiltDegrees));
            auto& box = o.AddComponent<BoxCollider>();
            box.size = b.size;
            box.isTrigger = b.trigger;
            o.AddComponent<ContactCounter>();
        }
        for (int i = 0; i < n; ++i) {
            SceneObject& o = s.CreateObject("ball");
            o.transform().SetPosition(BallStart(i));
            o.AddComponent<SphereCollider>().radius = kRadius;
            // Blocks get no RigidBody, which is also how the height loop below finds the balls
            // alone.
            o.AddComponent<RigidBody>();
            o.AddComponent<ContactCounter>();
        }
    });
    ContactCounter::count = 0;
    // Run takes elapsed time, not a step count, so the per-step figures assume a fixed step equal
    // to kStep.
    for (int i = 0; i < kWarmup; ++i) physics.Run(kStep);
    for (auto _ : state) physics.Run(kStep);
    double height = 0.0;
    for (RigidBody* b : runtime.scene().FindComponents<RigidBody>()) height += b->transform().position().y;
    state.counters["mean_y"] = height / n;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["contacts/step"] = static_cast<double>(ContactCounter::count) / (kWarmup + kTimed);
}

// The least time of the repetitions: the figure least disturbed by other work on the machine.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

// The three registrations keep the same counts and iterations so that their rows compare one to
// one.
BENCHMARK(BM_BareBullet)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(kTimed)->Repetitions(5)->ComputeStatistics("min", Min)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsWorld)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(kTimed)->Repetitions(5)->ComputeStatistics("min", Min)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneComponents)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(kTimed)->Repetitions(5)->ComputeStatistics("min", Min)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
