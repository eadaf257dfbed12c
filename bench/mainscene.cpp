// One frame of the real main scene with every island and generator open and about 2000 balls in play (game
// logic and physics, headless) against the physics stage of that frame alone and against bare Bullet steps
// of the same world. Each benchmark fills its own scene up to the ball count, then times frames of 1/45 s;
// `balls` is the count when the timing starts, `balls_after` when it ends.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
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
constexpr int kTimedFrames = 225;        // 5 s of game time
// The physics-only runs remove balls without bringing new ones: kept short so the count stays near.
constexpr int kTimedPhysicsFrames = 90;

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

void Report(benchmark::State& state, int ballsBefore) {
    state.counters["balls"] = static_cast<double>(ballsBefore);
    state.counters["balls_after"] = static_cast<double>(BallsInPlay());
}

// A whole frame: physics with its contacts, input, tasks, every component's frame hook, tweens, camera.
void BM_MainSceneFrame(benchmark::State& state) {
    MainSceneRun run;
    const int balls = BallsInPlay();
    for (auto _ : state) run.runtime().Step(kFrame);
    Report(state, balls);
}

// The physics stage of a frame alone: the fixed steps due in 1/45 s with the scene's syncs and contacts.
void BM_PhysicsStageAlone(benchmark::State& state) {
    MainSceneRun run;
    const int balls = BallsInPlay();
    engine::PhysicsSystem& physics = *engine::PhysicsSystem::Current();
    for (auto _ : state) physics.Run(kFrame);
    Report(state, balls);
}

// The same Bullet world stepped bare, 50 steps per 45 frames, as a frame's physics takes them on average.
void BM_BulletStepAlone(benchmark::State& state) {
    MainSceneRun run;
    const int balls = BallsInPlay();
    btDiscreteDynamicsWorld& world = engine::PhysicsSystem::Current()->world().bullet();
    const float step = engine::PhysicsSystem::Current()->world().settings().fixedStep;
    double due = 0.0;
    for (auto _ : state) {
        due += kFrame / step;
        while (due >= 1.0) {
            world.stepSimulation(step, 0, step);
            due -= 1.0;
        }
    }
    Report(state, balls);
}

BENCHMARK(BM_MainSceneFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsStageAlone)->Iterations(kTimedPhysicsFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletStepAlone)->Iterations(kTimedPhysicsFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
