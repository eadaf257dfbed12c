/*
 * Creates the runtime first, as every service here is built on it, and takes everything down in
 * the reverse order. Window events come in through one handler, which feeds the pointer input and
 * then the pause relay.
 */
#include "engine/app/GameHost.h"

#include <optional>

#include "engine/app/AppPauseRelay.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/uikit/UiSystem.h"

namespace engine {

GameHost::GameHost() : GameHost(Options{}) {}

GameHost::GameHost(Options options) : window_(options.window) {
    runtime_ = std::make_unique<Runtime>();
    pauseRelay_ = std::make_unique<AppPauseRelay>(*runtime_);
    physics_ = std::make_unique<PhysicsSystem>(*runtime_);
    input_ = std::make_unique<InputSystem>(*runtime_);
    // The camera is looked up at each call, so the ray follows whichever is the main one then;
    // without a camera there is no ray.
    input_->screenRay = [](glm::vec2 screen) -> std::optional<Ray> {
        if (Camera* camera = Camera::Main()) return camera->ScreenPointToRay(screen);
        return std::nullopt;
    };
    if (options.renderer) {
        // The 3D pass attaches to the render stage before the UI, so the UI draws over it.
        sceneRenderer_ = std::make_unique<SceneRenderer>(*options.renderer, options.window);
        sceneRenderer_->Attach(*runtime_);
    }
    ui_ = std::make_unique<UiSystem>(*runtime_);
    if (options.renderer) {
        // Only the raw pointer is captured, so the renderer must outlive this host.
        Renderer* renderer = options.renderer;
        ui_->EnableDrawing([renderer] { return renderer->BindTarget(); });
    }
    if (window_) window_->SetEventHandler([this](const SDL_Event& event) { HandleEvent(event); });
}

void GameHost::HandleEvent(const SDL_Event& event) {
    // Pointer input needs the window's size, so without a window only pause and resume are
    // handled.
    if (window_) Input::HandleEvent(event, glm::vec2(window_->Size()));
    pauseRelay_->HandleEvent(event);
}

GameHost::~GameHost() {
    // The handler captures this host, so it is removed before anything it uses is gone.
    if (window_) window_->SetEventHandler(nullptr);
    // The scene goes first, while the services its components talk to still exist.
    runtime_->scene().Clear();
    ui_.reset();
    sceneRenderer_.reset();
    input_.reset();
    physics_.reset();
    pauseRelay_.reset();
    runtime_.reset();
}

}  // namespace engine
