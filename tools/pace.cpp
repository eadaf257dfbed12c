// Plays the main scene headless from a new game for a number of minutes of game time, buying in the
// enhancement menu the cheapest upgrade or opening as soon as it is affordable and on the base-upgrade screen
// the cheapest level its gems cover, taking every ready mini-island bonus with the popup's normal button, and
// prints the timeline: the first upgrade, every opening, purchases and income per ten minutes, coins per minute
// at the end, every bonus taken, every base upgrade and the gems. Every special offer is claimed; after the run
// the game is closed for eight hours of a wall clock that follows the game's real time, started again and its
// offline earnings collected five times over.
//   pace MINUTES
// The run uses a fresh store in a temporary folder and a fixed seed, so it starts a new game, never touches
// the player's save, and repeats exactly.
#include <chrono>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/GameWatcher.h"
#include "engine/app/Runtime.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/store/DeviceStore.h"
#include "engine/store/StoreWriter.h"
#include "engine/time/Time.h"
#include "pacing/BaseUpgradeBuyBot.h"
#include "pacing/BonusCollectBot.h"
#include "pacing/EnhanceBuyBot.h"
#include "pacing/OfferBot.h"
#include "scene/MainScene.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pace MINUTES\n");
        return 2;
    }
    char* end = nullptr;
    const double minutes = std::strtod(argv[1], &end);
    if (*end != '\0' || !(minutes > 0.0) || minutes > 100000.0) {
        std::fprintf(stderr, "pace: MINUTES must be a number above 0, not '%s'\n", argv[1]);
        return 2;
    }

    std::error_code ec;
    const auto storeFolder = std::filesystem::temp_directory_path(ec) / ("ballisles-pace-" + std::to_string(::getpid()));
    std::filesystem::create_directories(storeFolder, ec);
    engine::DeviceStore::SetFolder(storeFolder.string());
    // The game's own log lines would drown the timeline.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });

    // The wall clock follows the real time the game has run (however fast it runs here).
    const std::int64_t startUtc = engine::SystemClock().UtcNowTicks();
    auto clock = std::make_shared<engine::FixedZoneClock>(startUtc, engine::SystemClock().UtcOffsetAt(startUtc));
    engine::WallClock::Install(clock);
    std::int64_t clockBase = startUtc;
    auto followClock = [&clock, &clockBase] {
        clock->SetUtcNow(clockBase + static_cast<std::int64_t>(engine::Time::unscaledTime() * engine::kTicksPerSecond));
    };
    constexpr std::int64_t kAbsence = 8 * engine::kTicksPerHour;

    engine::Random::Seed(20240101);
    const auto started = std::chrono::steady_clock::now();
    EnhanceBuyBot bot;
    BaseUpgradeBuyBot gemBot;
    OfferBot offerBot;
    offerBot.earned = [&bot] {
        const GameWatcher* wallet = GameWatcher::Inst();
        return (wallet ? wallet->coin() : 0) + bot.spent();
    };
    BonusCollectBot bonusBot;
    {
        engine::Runtime runtime;
        runtime.SetWaitForWorkers(true);  // game time runs far ahead of real time
        runtime.LoadScene([](engine::Scene& scene) {
            scene::BuildMainScene(scene);
            EnhanceBuyBot::EnsureMenu(scene);
        });
        // In stretches of ten minutes, so a long run shows that it is alive.
        const double total = minutes * 60.0;
        double played = 0.0;
        while (played < total) {
            const double stretch = std::min(600.0, total - played);
            bot.Play(runtime, stretch, 1.0f / 45.0f, [&] {
                followClock();
                bonusBot.Step();
                gemBot.Step();
                offerBot.Step();
            });
            played += stretch;
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::fprintf(stderr, "pace: %.0f of %.0f minutes played (%.0f s)\n", played / 60.0, minutes, wall);
        }
        offerBot.EndRun();
        const auto& minutesEarned = bot.earnedByMinute();
        if (minutesEarned.size() >= 2)
            offerBot.perMinuteAtRestart = minutesEarned.back() - minutesEarned[minutesEarned.size() - 2];
        clockBase += static_cast<std::int64_t>(engine::Time::unscaledTime() * engine::kTicksPerSecond) + kAbsence;
    }
    engine::StoreWriter::WaitUntilIdle();
    {
        // Back after the absence: the offline popup opens during start-up and is collected.
        engine::Runtime runtime;
        runtime.SetWaitForWorkers(true);
        runtime.LoadScene([](engine::Scene& scene) {
            scene::BuildMainScene(scene);
            EnhanceBuyBot::EnsureMenu(scene);
        });
        while (engine::Time::time() < 10.0) {
            runtime.Step(1.0f / 45.0f);
            engine::StoreWriter::WaitUntilIdle();
            followClock();
            offerBot.Step();
        }
    }
    engine::StoreWriter::WaitUntilIdle();
    engine::WallClock::Install(nullptr);
    engine::DeviceStore::SetFolder("");
    std::filesystem::remove_all(storeFolder, ec);

    std::printf("%s%s%s%s", bot.Timeline().c_str(), bonusBot.Timeline().c_str(), gemBot.Timeline().c_str(),
                offerBot.Timeline().c_str());
    return 0;
}
