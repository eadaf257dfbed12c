/*
 * Checks which hooks a scene calls on its components, and in what order, as objects are created,
 * switched off, destroyed and reloaded; references, lookups, transforms and events are covered
 * too. The components declared at the top write their hooks into one global list. A test clears
 * the list just before the action it wants to judge and then compares it whole, so an extra call
 * fails as surely as a missing one. Every scene test owns a runtime and moves it on by explicit
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/event/Event.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 45.0f;
// Outlives the single test, so entries from an earlier one stay until the list is cleared.
std::vector<std::string> g_hooks;

// The id is read when a hook runs. On an active object the creation and enable hooks run inside
// AddComponent, so an id assigned to its result comes too late for them and they are logged as
// "r".
class Recorder : public Component {
public:
    std::string id = "r";
    void OnCreate() override { g_hooks.push_back(id + ".create"); }
    void OnEnable() override { g_hooks.push_back(id + ".enable"); }
    void OnDisable() override { g_hooks.push_back(id + ".disable"); }
    void OnFirstFrame() override { g_hooks.push_back(id + ".first"); }
    void OnFrame() override { g_hooks.push_back(id + ".frame"); }
    void OnLateStep() override { g_hooks.push_back(id + ".late"); }
    void OnDestroyed() override { g_hooks.push_back(id + ".destroyed"); }
};

class SelfRemover : public Component {
public:
    // Destroys the component while AddComponent is still running, the earliest moment a component
    // can go.
    void OnCreate() override { Destroy(); }
    void OnFrame() override { ++frames; }
    int frames = 0;
};

// Has no tie to Component, so a lookup by this type has to find the implementing component by a
// cast.
struct ISpeedUpLike {
    virtual ~ISpeedUpLike() = default;
    virtual float Rate() const = 0;
};
class Pad : public Component, public ISpeedUpLike {
public:
    float Rate() const override { return 1.5f; }
};

class Counter : public Manager<Counter> {
public:
    int ticks = 0;
    bool waitedOut = false;
    // The returned task is dropped, but the routine goes on without it; the reload test relies on
    // that.
    void OnFirstFrame() override { Run(); }
    Task<> Run() {
        co_await Delay(500);
        waitedOut = true;
    }
    void OnFrame() override { ++ticks; }
};

// Adds a recorder next to itself in its first frame hook; sleeps (pauses its frame hook) until woken.
class Spawner : public Component {
public:
    void OnFrame() override {
        g_hooks.push_back("s.frame");
        // The flag limits this to one recorder, otherwise every frame would add another.
        if (!spawned) object().AddComponent<Recorder>();  // id "r"
        spawned = true;
        // Comes after the log entry, so the frame in which it falls asleep still shows "s.frame".
        if (sleepy) PauseFrameHook(true);
    }
    void Wake() { PauseFrameHook(false); }
    bool spawned = false;
    bool sleepy = false;
};

}  // namespace

TEST(Scene, FrameAndLateHooksKeepCreationOrderAsComponentsComeSleepAndGo) {
    Runtime rt;
    SceneObject& o = rt.scene().CreateObject("o");
    o.AddComponent<Recorder>().id = "a";
    o.AddComponent<Pad>();  // no frame or late hook: dropped from both walks after the first frame
    auto& spawner = o.AddComponent<Spawner>();
    auto& b = o.AddComponent<Recorder>();
    b.id = "b";
    g_hooks.clear();
    rt.Step(kFrame);
    // All first-frame hooks run before any frame hook. The new recorder's creation and enable
    // hooks appear in the middle of the frame walk, because they run inside the spawner's own
    // hook.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.first", "b.first", "a.frame", "s.frame", "r.create", "r.enable",
                                                 "b.frame", "a.late", "b.late"}))
        << "a component added by a frame hook waits for the next frame for its own";

    spawner.sleepy = true;
    g_hooks.clear();
    rt.Step(kFrame);
    // The recorder "r" was created last, so it runs after "b" although the spawner that made it
    // stands before "b".
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.first", "a.frame", "s.frame", "b.frame", "r.frame", "a.late",
                                                 "b.late", "r.late"}));

    b.Destroy();
    g_hooks.clear();
    rt.Step(kFrame);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.frame", "r.frame", "a.late", "r.late"}))
        << "the sleeping spawner is passed by, the destroyed recorder is gone";

    spawner.Wake();
    g_hooks.clear();
    rt.Step(kFrame);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.frame", "s.frame", "r.frame", "a.late", "r.late"}))
        << "woken, it is back in its place";
}

TEST(Scene, HooksRunInOrderAfterTheTemplateHasBuiltTheTree) {
    Runtime rt;
    g_hooks.clear();
    std::string seenId;
    // Inside the template the creation hooks are held back until the function returns, unlike a
    // plain AddComponent on an active object. That is why both ids are in place and the parent's
    // hooks come before the child's.
    rt.scene().Instantiate([&](SceneObject& root) {
        auto& r = root.AddComponent<Recorder>();
        r.id = "a";  // set before the creation hook runs
        root.scene().CreateObject("child", &root).AddComponent<Recorder>().id = "b";
    });
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    g_hooks.clear();
    rt.Step(kFrame);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.first", "b.first", "a.frame", "b.frame", "a.late", "b.late"}));
}

TEST(Scene, ActivationDrivesEnableAndDeferredCreation) {
    Runtime rt;
    g_hooks.clear();
    SceneObject& parent = rt.scene().CreateObject("p");
    parent.SetActive(false);
    // The child is active itself; only its parent keeps it inactive in the hierarchy.
    SceneObject& child = rt.scene().CreateObject("c", &parent);
    child.AddComponent<Recorder>().id = "c";
    EXPECT_TRUE(g_hooks.empty());  // not created while inactive
    EXPECT_FALSE(child.activeInHierarchy());
    // The held-back hooks run within this call, before any step, and by then the id is set.
    parent.SetActive(true);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"c.create", "c.enable"}));
    g_hooks.clear();
    parent.SetActive(false);
    rt.Step(kFrame);  // no first frame or frame hooks while inactive
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"c.disable"}));
}

TEST(Scene, AComponentRemovedInItsCreationHookGetsNoFurtherHooks) {
    Runtime rt;
    SceneObject& o = rt.scene().CreateObject("o");
    auto& s = o.AddComponent<SelfRemover>();
    // The reference is made from a component that is already destroyed, and it must read as absent
    // from the start.
    Ref<SelfRemover> ref(s);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<SelfRemover>(), nullptr);
    rt.Step(kFrame);
    rt.Step(kFrame);
}

TEST(Scene, ReferencesToDestroyedObjectsReadAsAbsent) {
    Runtime rt;
    SceneObject& o = rt.scene().CreateObject("o");
    auto& rec = o.AddComponent<Recorder>();
    Ref<Recorder> rc(rec);
    Ref<SceneObject> ro(o);
    EXPECT_TRUE(rc && ro);
    // References turn false at once, for the object and for its component, though the memory is
    // freed later.
    o.Destroy();
    EXPECT_FALSE(rc);
    EXPECT_FALSE(ro);
    rt.Step(kFrame);  // freed at the end of the frame
    EXPECT_FALSE(rc);
    EXPECT_EQ(rt.scene().Find("o"), nullptr);
}

TEST(Scene, ComponentLookupFindsInterfaces) {
    Runtime rt;
    SceneObject& o = rt.scene().CreateObject("o");
    SceneObject& c = rt.scene().CreateObject("c", &o);
    c.AddComponent<Pad>();
    EXPECT_EQ(o.GetComponent<ISpeedUpLike>(), nullptr);
    ASSERT_NE(o.GetComponentInChildren<ISpeedUpLike>(), nullptr);
    EXPECT_FLOAT_EQ(c.GetComponent<ISpeedUpLike>()->Rate(), 1.5f);
    EXPECT_EQ(c.GetComponentInParent<Pad>(), c.GetComponent<Pad>());
}

TEST(Scene, TransformWorldPoseAndEulerAngles) {
    Runtime rt;
    SceneObject& p = rt.scene().CreateObject("p");
    SceneObject& c = rt.scene().CreateObject("c", &p);
    p.transform().SetLocalPosition({1, 2, 3});
    p.transform().SetLocalEulerAngles({0, 90, 0});
    p.transform().SetLocalScale({2, 2, 2});
    c.transform().SetLocalPosition({0, 0, 1});
    // The child's offset (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2,
    // 0, 0) and moved by (1, 2, 3), which gives (3, 2, 3).
    const glm::vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, 3.0f, 1e-5f);
    EXPECT_NEAR(w.y, 2.0f, 1e-5f);
    EXPECT_NEAR(w.z, 3.0f, 1e-5f);
    // SetPosition takes world coordinates, so it has to undo the parent's move, turn and scale to
    // find the local position.
    c.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(c.transform().position()), 0.0f, 1e-5f);

    struct Case { glm::vec3 in, out; };
    // Angles are read back in the range from 0 up to but not including 360: -90 becomes 270, 370
    // becomes 10 and -30 becomes 330. The row with three angles checks that the axes are taken
    // apart in the order they were combined.
    for (const Case& k : {Case{{0, -90, 0}, {0, 270, 0}}, Case{{10, 20, 30}, {10, 20, 30}},
                          Case{{0, 0, 370}, {0, 0, 10}}, Case{{-30, 0, 0}, {330, 0, 0}}}) {
        p.transform().SetLocalEulerAngles(k.in);
        const glm::vec3 e = p.transform().localEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_NEAR(e[i], k.out[i], 1e-3f) << i;
        }
    }
}

TEST(Scene, ASecondManagerRemovesItselfAndTheFirstKeepsInst) {
    Runtime rt;
    auto& first = rt.scene().CreateObject("m1").AddComponent<Counter>();
    auto& second = rt.scene().CreateObject("m2").AddComponent<Counter>();
    EXPECT_EQ(Counter::Inst(), &first);
    // The second manager is destroyed during AddComponent, but its memory lasts until the end of
    // the frame, so it can still be asked here.
    EXPECT_FALSE(second.IsAlive());
    rt.Step(kFrame);
    EXPECT_EQ(first.ticks, 1);
}

TEST(Scene, AfterAReloadTheNewManagerRegistersAndOldRoutinesNeverResume) {
    Runtime rt;
    Counter* built = nullptr;
    // The runtime keeps this function and runs it again on a reload, so "built" then points to the
    // new manager.
    rt.LoadScene([&](Scene& s) { built = &s.CreateObject("manager").AddComponent<Counter>(); });
    Counter* old = built;
    Ref<Counter> oldRef(old);
    rt.Step(kFrame);  // first frame: starts a 500 ms routine
    rt.RequestReload();
    // The request is carried out within this step.
    rt.Step(kFrame);
    EXPECT_FALSE(oldRef);
    ASSERT_NE(Counter::Inst(), nullptr);
    EXPECT_EQ(Counter::Inst(), built);
    // 0.6 s is past the 500 ms of the new manager's routine. The old manager's routine must have
    // been dropped with it, so nothing is left pending.
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(built->waitedOut);
    EXPECT_EQ(TaskScheduler::Current().PendingCount(), 0u);
}

TEST(Scene, PersistentObjectsSurviveAReload) {
    Runtime rt;
    int builds = 0;
    SceneObject* keeper = nullptr;
    rt.LoadScene([&](Scene& s) {
        ++builds;
        // The keeper is still there on the second build, so creating it again would leave two.
        if (!keeper) {
            keeper = &s.CreateObject("keeper");
            keeper->MarkPersistent();
        }
        s.CreateObject("level");
    });
    Ref<SceneObject> k(keeper);
    rt.RequestReload();
    rt.Step(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(k);
    // The kept object and one new "level"; the level of the first build is gone.
    EXPECT_EQ(rt.scene().roots().size(), 2u);
}

TEST(Event, SceneListenersFirstKeyedRemovalAndLifeTiedListeners) {
    Event<int> ev;
    std::vector<std::string> calls;
    auto k1 = ev.AddListener([&](int v) { calls.push_back("run" + std::to_string(v)); });
    // Added second but called first: scene listeners run before the others.
    ev.AddSceneListener([&](int v) { calls.push_back("scene" + std::to_string(v)); });
    auto life = std::make_unique<Lifetime>();
    ev.AddListener([&](int) { calls.push_back("tied"); }, life->Watch());
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene1", "run1", "tied"}));
    calls.clear();
    ev.RemoveListener(k1);
    // Ending the lifetime is enough to silence the tied listener; it is never removed by key.
    life.reset();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene2"}));
    Event<> none;
    none.Invoke();  // no listeners: nothing happens
}
