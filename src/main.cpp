// Opens the game window and runs the main scene's frame loop until the window is closed.
//   ballisles [--debug] [--promo]   adds the debug menu, or the finger overlay for recordings
//   ballisles --help (or -h)        prints the usage
//   ballisles --play SECONDS        plays that much game time in fixed frames as fast as it can (drawing
//                                   one a second), then saves, prints "coins N" (the balance it stored) and
//                                   quits; a run that never loaded its save, or could not save, says why
//                                   and exits with status 1
// The game keeps its save in the user's data folder and exits with status 1 when there is none, when another
// copy of the game is playing on it, or when its tables, its window or its drawing cannot be had; it says why
// on standard error and, where a display is there (not --play, no off-screen driver), in a message box.
// Quitting saves.
#include "core/SaveLoader.h"
#include "engine/app/GameHost.h"
#include "engine/app/Runtime.h"
#include "engine/app/StartFailure.h"
#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/DeviceStore.h"
#include "engine/time/Time.h"
#include "masterdata/DataBase.h"
#include "scene/DevTools.h"
#include "scene/MainSceneOptions.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

// A bounded run's frames, and how often it draws one: each second of game time, to keep it quick.
constexpr double kPlayFrame = scene::MainSceneOptions::kPlayFrameSeconds;
constexpr long long kPlayFramesPerDraw = 45;

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    scene::MainSceneOptions options;
    if (!scene::MainSceneOptions::FromArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "ballisles: %s\n%s\n", error.c_str(), scene::MainSceneOptions::kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", scene::MainSceneOptions::kUsage);
        return 0;
    }
    const bool bounded = options.playSeconds > 0.0;
    const engine::Window::Options windowOptions;
    const engine::StartFailure cannotStart("ballisles", windowOptions.title, bounded);
    // The save lives in the app's data folder only, and one copy of the game plays on it at a time.
    if (!engine::DeviceStore::Claim(error)) return cannotStart.Report(error);
    auto window = engine::Window::Open(windowOptions, &error);
    if (!window) return cannotStart.Report(error);
    auto renderer = engine::Renderer::Create({}, &error);
    if (!renderer) return cannotStart.Report(error);

    // The host reads the window's events: pointer input, and pause and resume for the components.
    engine::GameHost host({renderer.get(), window.get()});
    host.Load(scene::MainSceneBuilder(options));
    engine::Runtime& runtime = host.runtime();
    // Without its tables there is no game to play (nothing has been saved yet).
    const DataBase* tables = DataBase::Inst();
    if (!tables || !tables->tablesLoaded())
        return cannotStart.Report(tables ? tables->tablesProblem() : "the scene has no master data");

    // Vertical sync paces the loop when it is on; otherwise the target frame rate does (none: as fast
    // as it goes). A bounded run steps fixed frames and waits for the workers, so it plays alike anywhere.
    const long long playFrames = std::llround(options.playSeconds / kPlayFrame);
    if (bounded) runtime.SetWaitForWorkers(true);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int swapInterval = -2;
    for (long long frame = 0; window->PollEvents() && !(bounded && frame >= playFrames); ++frame) {
        const int wanted = engine::Time::vSyncCount() > 0 && !bounded ? 1 : 0;
        if (wanted != swapInterval) window->SetSwapInterval(swapInterval = wanted);
        const auto start = Clock::now();
        const bool draw = !bounded || frame % kPlayFramesPerDraw == 0;
        host.sceneRenderer()->SetDrawEveryFrame(draw);
        runtime.Step(bounded ? static_cast<float>(kPlayFrame) : std::chrono::duration<float>(start - last).count());
        if (draw) host.sceneRenderer()->Present();
        last = start;
        const int fps = engine::Time::targetFrameRate();
        if (!bounded && wanted == 0 && fps > 0)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    }
    // Quitting saves the live record, whatever ended the loop: the window closed, SDL_QUIT (SDL turns SIGINT
    // and SIGTERM into it: its handler only sets a flag), or the end of a bounded run.
    SaveLoader* loader = SaveLoader::Inst();
    // A bounded run shorter than the start-up plays on until the loaded record has taken its place (a frame
    // or two), since the last save waits for the start-up's own writes; nothing changes the wallet meanwhile.
    host.sceneRenderer()->SetDrawEveryFrame(false);
    for (long long extra = 0; bounded && loader && loader->saveData_loaded &&
                              loader->currentState() == SaveLoader::state::InitialLoad && extra < kPlayFramesPerDraw &&
                              window->PollEvents();
         ++extra)
        runtime.Step(static_cast<float>(kPlayFrame));
    const bool saved = loader && loader->SaveAndWait();
    if (!bounded) return 0;
    // A bounded run reports the balance it stored, and only after a run on the real save.
    const char* failure = !loader || !loader->saveData_loaded ? "the save never loaded (see the store errors above)"
                          : !saved                              ? "the balance was not saved"
                                                                : nullptr;
    if (failure) {
        std::fprintf(stderr, "ballisles: --play: %s; no coins to report\n", failure);
        return 1;
    }
    std::printf("coins %lld\n", static_cast<long long>(loader->saveData_loaded->coin));
    std::fflush(stdout);
    return 0;
}
