#pragma once
#include <memory>

#include "engine/app/Runtime.h"

namespace engine {

class InputSystem;
class PhysicsSystem;
class Renderer;
class SceneRenderer;
class UiSystem;
class Window;

// The platform services a game run needs, in their stage order: the frame loop, physics, input and
// clicks, the UI toolkit and, when a renderer is given, drawing (the 3D pass, then the UI over it).
// The window, the snapshot tool, the pacing bot and headless tests all run the game through it.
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

private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<UiSystem> ui_;
};

}  // namespace engine
