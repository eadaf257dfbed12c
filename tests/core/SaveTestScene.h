#pragma once
// A scene with a save loader on a temporary store, a fixed clock at 2024-01-01 00:00 UTC, and frames
// stepped with chosen deltas. Each frame waits for the store writes it started, so a write asked in one
// frame is seen finished at the next frame's update stage, every run alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "core/SaveLoader.h"
#include "engine/app/Runtime.h"
#include "engine/clock/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreWriter.h"
#include "engine/store/TestFolder.h"

// A SQLite store that also records every change asked of it, and fails the reads and writes a test chooses.
class RecordingStore final : public engine::KeyValueStore {
public:
    struct Change {
        std::string key;
        std::string value;  // empty for a delete
        bool isDelete;
        bool ok;
    };

    RecordingStore(const std::string& path, int busyTimeoutMs) : inner_(path, busyTimeoutMs) {}

    // Chooses the reads and writes that fail (as a busy or broken store would): called with the key and
    // the number of reads (or writes) before this one, on whichever thread reads or writes.
    using FailWhen = std::function<bool(std::string_view key, int before)>;
    FailWhen failRead;
    FailWhen failWrite;
    // Refuses every delete while set.
    bool failDelete = false;

    engine::StoreRead Read(std::string_view key) override {
        int before;
        {
            std::lock_guard lock(mutex_);
            before = reads_++;
        }
        if (failRead && failRead(key, before)) return engine::StoreRead::Failed("disk I/O error (test)");
        return inner_.Read(key);
    }
    int Reads() {
        std::lock_guard lock(mutex_);
        return reads_;
    }
    bool SetString(std::string_view key, std::string_view value) override {
        int before;
        {
            std::lock_guard lock(mutex_);
            before = writes_++;
        }
        const bool ok = !(failWrite && failWrite(key, before)) && inner_.SetString(key, value);
        std::lock_guard lock(mutex_);
        changes_.push_back({std::string(key), std::string(value), false, ok});
        return ok;
    }
    bool DeleteKey(std::string_view key) override {
        const bool ok = !failDelete && inner_.DeleteKey(key);
        std::lock_guard lock(mutex_);
        changes_.push_back({std::string(key), "", true, ok});
        return ok;
    }

    engine::StoreProblem Problem() const override { return inner_.Problem(); }

    std::vector<Change> Changes() {
        std::lock_guard lock(mutex_);
        return changes_;
    }
    // Successful writes of the record's key, in order.
    std::vector<std::string> RecordWrites() {
        std::vector<std::string> out;
        for (const auto& c : Changes())
            if (c.key == "key_playerSaveData" && !c.isDelete && c.ok) out.push_back(c.value);
        return out;
    }
    std::string Stored(std::string_view key = "key_playerSaveData") {
        return inner_.Read(key).Value().value_or("<none>");
    }
    // Puts a value in place before the scene starts (not recorded).
    void Seed(const std::string& key, const std::string& value) { ASSERT_TRUE(inner_.SetString(key, value)); }

private:
    engine::SqliteStore inner_;
    std::mutex mutex_;
    std::vector<Change> changes_;
    int reads_ = 0;
    int writes_ = 0;
};

// A stored record written before this run, stamped 2023-12-31 12:00 UTC.
inline std::string StoredRecord(std::int64_t coin = 1234, std::int32_t gem = 5) {
    SaveData d;
    d.coin = coin;
    d.gem = gem;
    d.lastSaveDate = DateStamp::FromUtcTicks(engine::TicksFromDate(2023, 12, 31, 12));
    d.levelData_island.push_back({1, true, 4, 3, 2, 1});
    return SaveDataJson::ToText(d);
}

inline SaveData Parse(const std::string& text) { return SaveDataJson::FromText(text).value(); }

class SaveTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        clock = std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2024, 1, 1));
        engine::WallClock::Install(clock);
        store = std::make_shared<RecordingStore>(folder.File("store.sqlite"), /*busyTimeoutMs=*/0);
    }
    void TearDown() override {
        runtime.reset();
        engine::StoreWriter::WaitUntilIdle();
        engine::WallClock::Install(nullptr);
    }

    // Builds the scene: the loader first, then whatever `more` adds.
    void Start(const std::function<void(engine::Scene&)>& more = {}) {
        runtime = std::make_unique<engine::Runtime>();
        // The builder keeps its own copy of `more`: a scene reload calls it again.
        runtime->LoadScene([this, more](engine::Scene& scene) {
            loader = &scene.CreateObject("SaveLoader").AddComponent<SaveLoader>();
            loader->store = loaderStore ? loaderStore : store;
            if (more) more(scene);
        });
    }
    void Frame(float delta = kFrame) {
        runtime->Step(delta);
        engine::StoreWriter::WaitUntilIdle();
    }
    void Frames(int n, float delta = kFrame) {
        for (int i = 0; i < n; ++i) Frame(delta);
    }
    // Steps until the condition holds; the number of frames it took, or -1.
    int FramesUntil(const std::function<bool()>& condition, int maxFrames = 50, float delta = kFrame) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frame(delta);
            if (condition()) return i;
        }
        return -1;
    }
    bool Idling() const { return loader->currentState() == SaveLoader::state::Idling; }

    // A store file of its own, unknown to `store`, for faults of the file itself: `dataFile` in a folder of
    // its own, written (or damaged, locked, write-protected) by the test; UseDataFile() gives it to the loader.
    void SeedDataFile(const std::string& record) {
        ASSERT_TRUE(engine::SqliteStore(dataFile).SetString("key_playerSaveData", record));
    }
    void UseDataFile() { loaderStore = std::make_shared<engine::SqliteStore>(dataFile, /*busyTimeoutMs=*/0); }
    std::string StoredInDataFile() {
        return engine::SqliteStore(dataFile).Read("key_playerSaveData").Value().value_or("<none>");
    }
    void StartIdle(const std::function<void(engine::Scene&)>& more = {}) {
        Start(more);
        ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
    }

    TestFolder folder;
    const std::filesystem::path dataFolder = [this] {
        std::filesystem::create_directory(folder.Path() / "data");
        return folder.Path() / "data";
    }();
    const std::string dataFile = (dataFolder / "store.sqlite").string();
    std::shared_ptr<engine::FixedZoneClock> clock;
    std::shared_ptr<RecordingStore> store;
    // The store the loader uses instead of `store`, when set.
    std::shared_ptr<engine::KeyValueStore> loaderStore;
    std::unique_ptr<engine::Runtime> runtime;
    SaveLoader* loader = nullptr;
};
