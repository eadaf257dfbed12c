// Opens the game window and runs the main scene's frame loop until the window is closed.
//   ballisles [--debug] [--promo]   adds the debug menu, or the finger overlay for recordings
#include "engine/app/GameHost.h"
#include "engine/app/Runtime.h"
#include "engine/app/Window.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/StoreWriter.h"
#include "engine/time/Time.h"
#include "scene/DevTools.h"
#include "scene/MainSceneOptions.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    std::string error;
    scene::MainSceneOptions options;
    if (!scene::MainSceneOptions::FromArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "ballisles: %s\n%s\n", error.c_str(), scene::MainSceneOptions::kUsage);
        return 2;
    }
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

    // The host reads the window's events: pointer input, and pause and resume for the components.
    engine::GameHost host({renderer.get(), window.get()});
    host.Load(scene::MainSceneBuilder(options));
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
