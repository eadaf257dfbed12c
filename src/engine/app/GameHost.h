#pragma once
#include <memory>

#include "engine/app/Runtime.h"

union SDL_Event;

namespace engine {

class AppPauseRelay;
class InputSystem;
class PhysicsSystem;
class Renderer;
class SceneRenderer;
class UiSystem;
class Window;

// The platform services a game run needs, in their stage order: the frame loop, physics, input and
// clicks, the UI toolkit and, when a renderer is given, drawing (the 3D pass, then the UI over it).
// The window, the snapshot tool, the pacing bot and headless tests all run the game through it. With a
// window, the host reads its events: pointer input, and pause and resume for the components.
class GameHost {
public:
    struct Options {
        Renderer* renderer = nullptr;  // none: headless
        Window* window = nullptr;      // none: off-screen drawing
    };
    GameHost();
    explicit GameHost(Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    Runtime& runtime() { return *runtime_; }
    PhysicsSystem& physics() { return *physics_; }
    InputSystem& input() { return *input_; }
    UiSystem& ui() { return *ui_; }
    SceneRenderer* sceneRenderer() { return sceneRenderer_.get(); }

    void Load(Runtime::SceneBuilder builder) { runtime_->LoadScene(std::move(builder)); }

    // One platform event: pointer input (in the window's units) and the application's pause and resume.
    void HandleEvent(const SDL_Event& event);

private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<AppPauseRelay> pauseRelay_;
    Window* window_ = nullptr;
};

}  // namespace engine
