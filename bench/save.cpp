// Frame-thread cost of one save: stamp the record, serialise it and hand the text to the store writer.
// Goal: under 0.2 ms for a record with 100 islands, 100 generators and 100 base upgrades.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/DateStamp.h"
#include "core/SaveData.h"
#include "core/SaveDataJson.h"
#include "engine/app/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreWriter.h"

namespace {

// Keeps nothing: the worker's side is not what is measured.
class NullStore final : public engine::KeyValueStore {
public:
    engine::StoreRead Read(std::string_view) override { return engine::StoreRead::Missing(); }
    bool SetString(std::string_view, std::string_view) override { return true; }
    bool DeleteKey(std::string_view) override { return true; }
};

SaveData LargeRecord() {
    SaveData d;
    d.coin = 123'456'789'012'345;
    d.gem = 4321;
    d.ballDesignIndex = 3;
    for (int i = 1; i <= 100; ++i) {
        d.levelData_island.push_back({i, true, 100 + i, 200 + i, 10 + i % 5, 50 + i});
        d.levelData_generator.push_back({i, true, 300 + i, 400 + i, 20 + i});
        d.levelData_baseUpgrade.push_back({i, i % 30});
    }
    return d;
}

void BM_SaveFrameThread(benchmark::State& state) {
    engine::Runtime runtime;
    engine::StoreWriter writer(std::make_shared<NullStore>());
    SaveData record = LargeRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        record.lastSaveDate = DateStamp::Now();
        std::string text = SaveDataJson::ToText(record);
        bytes = text.size();
        auto task = writer.Write("key_playerSaveData", std::move(text));
        benchmark::DoNotOptimize(task);

        state.PauseTiming();
        engine::StoreWriter::WaitUntilIdle();
        runtime.Step(0.0f);  // resumes the finished write on the frame loop
        state.ResumeTiming();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveFrameThread)->Unit(benchmark::kMicrosecond);

void BM_SerialiseOnly(benchmark::State& state) {
    const SaveData record = LargeRecord();
    for (auto _ : state) {
        std::string text = SaveDataJson::ToText(record);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SerialiseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
