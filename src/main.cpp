// Opens the game window and runs the main scene's frame loop until the window is closed.
#include "engine/app/GameHost.h"
#include "engine/app/Runtime.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/StoreWriter.h"
#include "engine/time/Time.h"
#include "scene/MainScene.h"

#include <chrono>
#include <thread>

int main() {
    std::string error;
    auto window = engine::Window::Open(engine::Window::Options{}, &error);
    if (!window) {
        engine::Log::Error(error);
        return 1;
    }
    auto renderer = engine::Renderer::Create({}, &error);
    if (!renderer) {
        engine::Log::Error(error);
        return 1;
    }

    engine::GameHost host({renderer.get(), window.get()});
    window->SetEventHandler([&window](const SDL_Event& event) {
        engine::Input::HandleEvent(event, glm::vec2(window->Size()));
    });
    host.Load(scene::BuildMainScene);
    engine::Runtime& runtime = host.runtime();

    // Vertical sync paces the loop when it is on; otherwise the target frame rate does (none: as fast
    // as it goes).
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int swapInterval = -2;
    while (window->PollEvents()) {
        const int wanted = engine::Time::vSyncCount() > 0 ? 1 : 0;
        if (wanted != swapInterval) window->SetSwapInterval(swapInterval = wanted);
        const auto start = Clock::now();
        runtime.Step(std::chrono::duration<float>(start - last).count());
        host.sceneRenderer()->Present();
        last = start;
        const int fps = engine::Time::targetFrameRate();
        if (wanted == 0 && fps > 0)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    }
    // Saves run on a worker: let the last one land before the process ends.
    engine::StoreWriter::WaitUntilIdle();
    return 0;
}
