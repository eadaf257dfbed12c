/*
 * Drives the scene, tasks and tweens through one frame at a time and keeps the builder so that a
 * reload can repeat it. Constructing a runtime makes it the current one and remembers the one
 * before, which its destructor puts back, so a second runtime can live for a while inside the
 * first.
 */
#include "engine/app/Runtime.h"

#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
Runtime* g_runtime = nullptr;
}

Runtime::Runtime() : previous_(g_runtime) {
    Time::Reset();
    previousTweens_ = TweenService::Install(&tweens_);
    scene_ = std::make_unique<Scene>();
    g_runtime = this;
}

Runtime::~Runtime() {
    // Objects go while the task scheduler and the tweens are still there for them to use.
    scene_->Clear();
    TaskScheduler::Current().Shutdown();
    scene_.reset();
    tweens_.KillAll();
    TweenService::Install(previousTweens_);
    if (g_runtime == this) g_runtime = previous_;
}

// Needs a live runtime; where there may be none, ask HasCurrent() first.
Runtime& Runtime::Current() { return *g_runtime; }
bool Runtime::HasCurrent() { return g_runtime != nullptr; }

void Runtime::LoadScene(SceneBuilder builder) {
    // Nothing is cleared here: the builder adds to what the scene already holds.
    builder_ = std::move(builder);
    Scene::BuildScope scope(*scene_);
    if (builder_) builder_(*scene_);
}

void Runtime::Reload() {
    // Cleared before the builder runs, so a reload requested during the build is kept for the next
    // frame.
    reloadPending_ = false;
    scene_->DestroyNonPersistent();
    scene_->Cleanup();
    // Routines of destroyed owners are dropped at their next wait, before they could resume.
    Scene::BuildScope scope(*scene_);
    if (builder_) builder_(*scene_);
}

Runtime::HookId Runtime::AddStageHook(Stage stage, std::function<void()> hook) {
    const HookId id = ++nextHook_;
    hooks_[static_cast<int>(stage)].push_back(Hook{id, std::move(hook)});
    return id;
}

void Runtime::RemoveStageHook(HookId id) {
    for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Runtime::RunStage(Stage stage) {
    // Runs a copy, so hooks may add or remove hooks meanwhile; such a change takes effect the next
    // time the stage runs.
    const auto hooks = hooks_[static_cast<int>(stage)];
    for (const auto& h : hooks) h.fn();
}

void Runtime::Step(float unscaledDelta) {
    if (waitForWorkers_) detail::WaitForWorkersIdle();
    if (reloadPending_) Reload();
    Time::BeginFrame(unscaledDelta);
    scene_->RunFirstFrameHooks();
    RunStage(Stage::Physics);
    RunStage(Stage::Input);
    TaskScheduler::Current().RunUpdateStage();
    scene_->RunFrameHooks();
    tweens_.Update(Time::deltaTime(), Time::unscaledDeltaTime());
    scene_->RunLateHooks();
    RunStage(Stage::Late);
    TaskScheduler::Current().RunPostLateUpdateStage();
    RunStage(Stage::Render);
    scene_->Cleanup();
}

void Runtime::StepSeconds(float seconds, float delta) {
    double elapsed = 0.0;
    // Whole frames only, so the run can overshoot: 1 s at a delta of 0.4 takes three frames, 1.2
    // s. The small margin keeps a rounding error in the sum from adding a frame.
    while (elapsed + 1e-9 < seconds) {
        Step(delta);
        elapsed += delta;
    }
}

bool Runtime::StepUntil(const std::function<bool()>& condition, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(delta);
    }
    // The last frame may have met the condition, so it is tested once more; with maxFrames 0 this
    // is the only test.
    return condition();
}

void Runtime::SetApplicationPaused(bool paused) { scene_->RunAppPause(paused); }

}  // namespace engine
