#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"

namespace engine {

// Owns the scene and runs the frame loop. One frame, in this fixed order:
//   1. a reload asked for during the last frame: destroy the non-persistent objects, build the scene again
//   2. time: read the unscaled delta (capped), compute the scaled one
//   3. first-frame hooks of components enabled since the last frame
//   4. physics: fixed steps on scaled time, with contact dispatch        (stage hook Physics)
//   5. input and clicks on scene objects                                 (stage hook Input)
//   6. task update stage: waits, delays and yields resume here
//   7. every-frame hooks, in creation order
//   8. tweens
//   9. late hooks, then the camera rig                                   (stage hook Late)
//  10. task post-late-update stage
//  11. render and audio                                                  (stage hook Render)
//  12. destroyed objects are freed
class Runtime {
public:
    enum class Stage { Physics, Input, Late, Render, Count };
    using SceneBuilder = std::function<void(Scene&)>;
    using HookId = std::uint64_t;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    Scene& scene() { return *scene_; }
    TweenService& tweens() { return tweens_; }

    // Builds the scene now (creation hooks run after the builder returns) and keeps the builder for reloads.
    void LoadScene(SceneBuilder builder);
    // Rebuilds the scene at the start of the next frame, keeping persistent objects.
    void RequestReload() { reloadPending_ = true; }

    // Runs one frame of the given real duration.
    void Step(float unscaledDelta);
    // Runs frames of a fixed delta until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float delta = 1.0f / 45.0f);
    // Runs frames until the condition holds or `maxFrames` ran; true if it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, float delta = 1.0f / 45.0f);

    // Services hook into their stage; hooks run in the order added.
    HookId AddStageHook(Stage stage, std::function<void()> hook);
    void RemoveStageHook(HookId id);

    // Simulated runs (tests, bots, the snapshot tool) step game time far faster than real time: with this on,
    // each frame first waits for the worker threads (store writes, requests) to finish what they were given,
    // so a run plays the same however busy the machine is.
    void SetWaitForWorkers(bool on) { waitForWorkers_ = on; }

    // Tells every component that the application was paused or resumed.
    void SetApplicationPaused(bool paused);

private:
    void RunStage(Stage stage);
    void Reload();

    struct Hook {
        HookId id;
        std::function<void()> fn;
    };
    TweenService tweens_;
    TweenService* previousTweens_ = nullptr;
    std::unique_ptr<Scene> scene_;
    SceneBuilder builder_;
    std::vector<Hook> hooks_[static_cast<int>(Stage::Count)];
    HookId nextHook_ = 0;
    bool reloadPending_ = false;
    bool waitForWorkers_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
