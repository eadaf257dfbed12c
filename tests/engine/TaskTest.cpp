/*
 * Checks when waiting routines resume, measured in explicit runtime steps. A routine starts
 * running as soon as it is called and goes on to its first wait; after that it moves only when the
 * test steps the runtime. The tests cover conditions, scaled and unscaled delays, the stages of a
 * frame, errors, background work and shutdown. Each needs a live runtime before it starts a
 * routine.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/log/Log.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 45.0f;

// Has no wait in it, so its task is already complete when the caller gets it.
Task<int> Immediate(int v) { co_return v; }

// The flag and the log are references and must outlive the routine, while the name is taken by
// value and so is kept in the routine's own frame.
Task<> WaitFlag(const bool& flag, std::vector<std::string>& log, std::string name) {
    co_await WaitUntil([&] { return flag; });
    log.push_back(name);
}

}  // namespace

TEST(Task, WaitUntilIsNeverSatisfiedInsideItsOwnCall) {
    Runtime rt;
    bool flag = true;
    std::vector<std::string> log;
    // The flag is already true, yet the wait still lasts until the next step.
    Task<> t = WaitFlag(flag, log, "a");
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_TRUE(log.empty());
    rt.Step(kFrame);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST(Task, WaitersAreCheckedOneAtATimeJustBeforeTheyResume) {
    Runtime rt;
    bool free = true;
    int writes = 0;
    // Captures live in the lambda object, not in the routine's frame, so the lambda is named and
    // stays alive while both tasks wait.
    auto save = [&]() -> Task<> {
        co_await WaitUntil([&] { return free; });
        free = false;  // like a save loader taking its busy state
        ++writes;
    };
    Task<> a = save();
    Task<> b = save();
    // Both conditions hold when the step begins. Testing them all first and resuming afterwards
    // would let both routines write.
    rt.Step(kFrame);
    EXPECT_EQ(writes, 1);  // the second saw the state taken
    free = true;
    rt.Step(kFrame);
    EXPECT_EQ(writes, 2);
}

TEST(Task, AwaitingAFinishedTaskContinuesInline) {
    Runtime rt;
    std::vector<int> order;
    auto outer = [&]() -> Task<> {
        order.push_back(1);
        int v = co_await Immediate(7);
        order.push_back(v);
    };
    Task<> t = outer();
    order.push_back(99);  // the caller's next statement
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(order, (std::vector<int>{1, 7, 99}));
}

TEST(Task, UnscaledDelayOf10msEndsOnALaterFrame) {
    Runtime rt;
    rt.Step(kFrame);
    // This lambda is gone after the statement, which works because it captures nothing that the
    // waiting routine could still need.
    auto t = []() -> Task<> { co_await Delay(10, TimeKind::Unscaled); }();
    EXPECT_FALSE(t.IsCompleted());
    // Two steps of 5 ms add up to the 10 ms, so the delay ends on the second and not the first.
    rt.Step(0.005f);
    EXPECT_FALSE(t.IsCompleted());
    rt.Step(0.005f);
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Task, ADelayStartedDuringAFrameDoesNotCountThatFrame) {
    Runtime rt;
    Task<> t;
    struct Starter : Component {
        Task<>* out = nullptr;
        void OnFrame() override {
            // An empty task is not valid, so the routine is started once, in the first frame.
            if (!out->Valid()) *out = Run();
        }
        static Task<> Run() { co_await Delay(10, TimeKind::Unscaled); }
    };
    rt.scene().CreateObject("s").AddComponent<Starter>().out = &t;
    // The delay starts inside a frame of 0.5 s. If that frame counted, the 10 ms would be long
    // over; instead 9 ms and 1 ms of later frames complete it.
    rt.Step(0.5f);
    ASSERT_TRUE(t.Valid());
    EXPECT_FALSE(t.IsCompleted());
    rt.Step(0.009f);
    EXPECT_FALSE(t.IsCompleted());
    rt.Step(0.001f);
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Task, ScaledDelayNeverEndsAtTimeScaleZeroWhileUnscaledDoes) {
    Runtime rt;
    Time::SetTimeScale(0.0f);
    auto scaled = []() -> Task<> { co_await Delay(100); }();
    auto unscaled = []() -> Task<> { co_await Delay(100, TimeKind::Unscaled); }();
    // At scale 0 no scaled time passes however long the run, while the unscaled 100 ms ends early
    // on.
    rt.StepSeconds(2.0f);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    Time::SetTimeScale(1.0f);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST(Task, ScaledDelayFollowsTheTimeScale) {
    Runtime rt;
    Time::SetTimeScale(2.0f);
    auto t = []() -> Task<> { co_await Delay(1000); }();
    // At scale 2 a delay of 1000 ms takes 0.5 s of real time: 0.45 s gives 900 ms and is too
    // short, another 0.1 s gives 1100 ms.
    rt.StepSeconds(0.45f, 0.05f);
    EXPECT_FALSE(t.IsCompleted());
    rt.StepSeconds(0.1f, 0.05f);
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Task, NextUpdateAndPostLateYieldResumeAtTheirStages) {
    Runtime rt;
    int stage = 0;
    auto routine = [&]() -> Task<> {
        co_await NextUpdate();
        stage = 1;
        co_await NextPostLateUpdate();
        stage = 2;
        // Asked for after this frame's update stage has passed, so it waits for the next frame.
        co_await NextUpdate();
        stage = 3;
    };
    auto t = routine();
    EXPECT_EQ(stage, 0);
    rt.Step(kFrame);
    EXPECT_EQ(stage, 2);  // update then post-late of the same frame
    rt.Step(kFrame);
    EXPECT_EQ(stage, 3);
}

TEST(Task, ErrorsReachTheAwaitingRoutine) {
    Runtime rt;
    auto failing = []() -> Task<int> {
        co_await NextUpdate();
        throw std::runtime_error("row missing");
    };
    std::string caught;
    auto routine = [&]() -> Task<> {
        try {
            co_await failing();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    auto t = routine();
    // One step is enough for the throw, its passage through the await and the end of the outer
    // routine.
    rt.Step(kFrame);
    EXPECT_EQ(caught, "row missing");
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Task, AnErrorNobodyAwaitsIsLogged) {
    LogCapture logs;
    {
        // The block ends the runtime before the log is read, so the count of one also covers
        // shutdown.
        Runtime rt;
        []() -> Task<> {
            co_await NextUpdate();
            throw std::runtime_error("lost error");
        }();
        rt.Step(kFrame);
    }
    ASSERT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains("lost error"));
}

TEST(Task, RunInBackgroundResumesOnTheFrameLoopWithTheResult) {
    Runtime rt;
    const auto frameThread = std::this_thread::get_id();
    // Atomic because a worker thread writes it and the test thread reads it.
    std::atomic<bool> ranElsewhere{false};
    auto routine = [&]() -> Task<int> {
        int v = co_await RunInBackground([&] {
            ranElsewhere = std::this_thread::get_id() != frameThread;
            return 42;
        });
        EXPECT_TRUE(std::this_thread::get_id() == frameThread);
        co_return v;
    };
    auto t = routine();
    // The worker may be slow to get a core on a loaded machine: give it time between frames.
    for (int i = 0; i < 20000 && !t.IsCompleted(); ++i) {
        rt.Step(kFrame);
        // The loop runs at most 20000 times with 0.5 ms of sleep each, so a worker gets 10 s or
        // more before the test fails.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 42);
    EXPECT_TRUE(ranElsewhere);
}

TEST(Task, RoutinesLeftWaitingAtShutdownAreFreed) {
    // Runs under LeakSanitizer: frames of waiting routines, held or not, must be freed.
    Task<> held;
    {
        Runtime rt;
        // This task is held outside the block and outlives the runtime, while the one below is
        // dropped at once. Neither wait can end within the single step.
        held = []() -> Task<> { co_await WaitUntil([] { return false; }); }();
        []() -> Task<> {
            co_await Delay(100000);
        }();
        rt.Step(kFrame);
    }
}

TEST(Task, WaitingForWorkersMakesASimulatedRunIndependentOfTheirSpeed) {
    Runtime rt;
    rt.SetWaitForWorkers(true);
    auto slow = []() -> Task<int> {
        auto job = RunInBackground([] {
            // The 30 ms of work is longer than the 1/45 s (about 22 ms) that the step simulates,
            // so without waiting for workers the result could come a frame or more later.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return 5;
        });
        co_return co_await job;
    };
    Task<int> t = slow();
    rt.Step(kFrame);  // the frame waits for the worker, then the update stage resumes the routine
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 5);
}
