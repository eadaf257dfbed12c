// One frame of the real main scene with every island and generator open and about 2000 balls in play (game
// logic and physics, headless), the physics stage of a frame alone and bare Bullet steps of the same world.
// The three are timed in turn on each iteration on one scene, so a slower or faster spell of the machine
// moves all three alike and their ratio holds. The scene is filled once up to the ball count; repetitions go
// on with it. `balls` is the count when a repetition starts, `balls_after` when it ends. The time column is
// the whole frame (the CPU column covers all three); the counters are milliseconds a frame and the ratios to
// the bare steps. Read the figures off the min row (least of the repetitions), the ratios off the median.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/SaveData.h"
#include "core/SaveDataJson.h"
#include "engine/app/Runtime.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/random/Random.h"
#include "engine/store/DeviceStore.h"
#include "engine/store/StoreWriter.h"
#include "field/BallCont.h"
#include "field/BallGenerator.h"
#include "field/BallGeneratorManager.h"
#include "masterdata/DataBase.h"
#include "scene/MainScene.h"

namespace {

constexpr float kFrame = 1.0f / 45.0f;
constexpr int kTargetBalls = 2000;
// Spawns per second: the target count over this many seconds. The field is packed at that count, so the
// count still creeps up while the timing runs.
constexpr float kFillSeconds = 50.0f;
// Each repetition: 2 s of game time, 6 s of physics. The physics-only turns remove balls without bringing
// new ones (the bare steps report no contacts at all), so the count drifts less over the repetitions than
// the game's own spawns would make it.
constexpr int kTimedFrames = 90;
constexpr int kRepetitions = 5;

int BallsInPlay() {
    int n = 0;
    if (BallGeneratorManager* m = BallGeneratorManager::Inst())
        for (const auto& g : m->list_ballGenerators)
            for (const auto& b : g->list_ballCont)
                if (b && b->currentState() != BallCont::state::NotUse) ++n;
    return n;
}

// Every island open at level 10 with all its gates; every generator open with the interval level that gives
// the target ball count in steady state.
SaveData Record() {
    DataBase tables;
    tables.LoadFolder(DataBase::ShippedFolder());
    const auto& rows = tables.mSO_WorldParameter->parameter_balls;
    const float perGenerator = static_cast<float>(kTargetBalls) / kFillSeconds / static_cast<float>(rows.size());
    SaveData d;
    for (int i = 1; i <= 5; ++i) d.levelData_island.push_back(IslandData{i, true, 10, 10, 5, 3});
    for (const auto& row : rows) {
        const float wanted = 1.0f / perGenerator;
        const int level = 1 + static_cast<int>(std::ceil(std::log(wanted / row.time_base) / std::log(row.rate_time)));
        d.levelData_generator.push_back(GeneratorData{row.index, true, level, 10, 10});
    }
    return d;
}

class MainSceneRun {
public:
    MainSceneRun() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballisles-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) folder_ = made;
        engine::DeviceStore::SetFolder(folder_.string());
        engine::DeviceStore::Get()->SetString("key_playerSaveData", SaveDataJson::ToText(Record()));
        engine::Random::Seed(5);
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->LoadScene(scene::BuildMainScene);
        // Up to the target count (or three minutes of game time).
        for (int i = 0; i < 45 * 180 && BallsInPlay() < kTargetBalls; ++i) runtime_->Step(kFrame);
    }
    ~MainSceneRun() {
        runtime_.reset();
        engine::StoreWriter::WaitUntilIdle();
        engine::DeviceStore::SetFolder("");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    engine::Runtime& runtime() { return *runtime_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

using Clock = std::chrono::steady_clock;

template <typename F>
double Seconds(F&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Filled once, shared by the repetitions; main lets it go before the engine's statics.
std::unique_ptr<MainSceneRun> g_run;

// Each iteration: a whole frame (physics with its contacts, input, tasks, every component's frame hook,
// tweens, camera), then the physics stage of a frame alone (the fixed steps due in 1/45 s with the scene's
// syncs and contacts), then the same Bullet world stepped bare, 50 steps per 45 frames as a frame's physics
// takes them on average. The world thus moves three frames' worth per iteration, the game one.
void BM_MainSceneFrame(benchmark::State& state) {
    if (!g_run) g_run = std::make_unique<MainSceneRun>();
    const int balls = BallsInPlay();
    engine::PhysicsSystem& physics = *engine::PhysicsSystem::Current();
    btDiscreteDynamicsWorld& world = physics.world().bullet();
    const float step = physics.world().settings().fixedStep;
    double frame = 0.0, stage = 0.0, bare = 0.0, due = 0.0;
    for (auto _ : state) {
        const double f = Seconds([&] { g_run->runtime().Step(kFrame); });
        stage += Seconds([&] { physics.Run(kFrame); });
        bare += Seconds([&] {
            due += kFrame / step;
            while (due >= 1.0) {
                world.stepSimulation(step, 0, step);
                due -= 1.0;
            }
        });
        frame += f;
        state.SetIterationTime(f);
    }
    using benchmark::Counter;
    state.counters["physics_ms"] = Counter(stage * 1e3, Counter::kAvgIterations);
    state.counters["bullet_ms"] = Counter(bare * 1e3, Counter::kAvgIterations);
    state.counters["frame_per_bullet"] = frame / bare;
    state.counters["physics_per_bullet"] = stage / bare;
    state.counters["balls"] = static_cast<double>(balls);
    state.counters["balls_after"] = static_cast<double>(BallsInPlay());
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_MainSceneFrame)
    ->Iterations(kTimedFrames)
    ->Repetitions(kRepetitions)
    ->UseManualTime()
    ->ComputeStatistics("min", Min)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_run.reset();
    return 0;
}
