/*
 * Checks that queued writes reach a store in the order asked, although worker threads carry them
 * out. A write or deletion returns a task that completes only when the runtime steps a frame, so
 * tests first wait for the workers to go idle, then step, then look at the results. The waiting
 * form of a write needs no frame and reports landed, failed or unfinished. Wrapper stores around a
 * real SQLite file record the order of arrival or hold a write back, and guard their own state
 * with a mutex because workers and the test thread both use them.
 */
#include "engine/store/StoreWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TestFolder.h"

using namespace engine;

namespace {

// Records the order in which changes reach the store; each takes a random few hundred microseconds so
// that the two workers overlap.
class SlowRecordingStore final : public KeyValueStore {
public:
    explicit SlowRecordingStore(const std::string& path) : inner_(path) {}
    StoreRead Read(std::string_view key) override { return inner_.Read(key); }
    // The pause comes before the record. If two changes to a key ran at the same time, their
    // random pauses could swap them and the recorded order would show it. The value is recorded
    // before the real write, so a failed write would be listed too.
    bool SetString(std::string_view key, std::string_view value) override {
        Pause();
        Record(std::string(value));
        return inner_.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override {
        Pause();
        Record("<delete>");
        return inner_.DeleteKey(key);
    }
    // Returns a copy made under the lock, so the caller can compare it while workers may still be
    // adding entries.
    std::vector<std::string> Order() {
        std::lock_guard lock(mutex_);
        return order_;
    }

private:
    void Pause() {
        int us;
        {
            // The generator is shared by the workers and is not thread-safe, so the number is
            // drawn under the lock. The sleep happens after the lock is given up; otherwise the
            // workers would pause one after another and never overlap.
            std::lock_guard lock(mutex_);
            us = static_cast<int>(rng_() % 300);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
    void Record(std::string what) {
        std::lock_guard lock(mutex_);
        order_.push_back(std::move(what));
    }
    SqliteStore inner_;
    std::mutex mutex_;
    std::mt19937 rng_{3};
    std::vector<std::string> order_;
};

}  // namespace

TEST(StoreWriter, WritesLandInTheOrderAskedAndResumeOnALaterFrame) {
    TestFolder folder;
    auto store = std::make_shared<SlowRecordingStore>(folder.File("kv.sqlite"));
    Runtime rt;
    StoreWriter writer(store);

    std::vector<std::string> asked;
    std::vector<Task<bool>> tasks;
    for (int i = 0; i < 40; ++i) {
        // Deletions fall at 5, 15, 25 and 35, so four of them stand between 36 writes to the same
        // key and have to keep their place among them.
        asked.push_back(i % 10 == 5 ? "<delete>" : "v" + std::to_string(i));
        tasks.push_back(i % 10 == 5 ? writer.Delete("k") : writer.Write("k", asked.back()));
    }
    // Some changes may have landed by now, but no frame has run, and a task completes only in a
    // frame.
    for (const auto& t : tasks) EXPECT_FALSE(t.IsCompleted());

    // This waits for the store work alone. The tasks stay incomplete until the step below.
    StoreWriter::WaitUntilIdle();
    EXPECT_EQ(store->Order(), asked);
    rt.Step(1.0f / 45.0f);
    for (auto& t : tasks) {
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_TRUE(t.Result());
    }
    // The last round, 39, is a write, so its value is the one that remains.
    EXPECT_EQ(store->Read("k").Value().value_or("<none>"), "v39");
}

TEST(StoreWriter, FailedWriteResumesWithFalse) {
    TestFolder folder;
    // The folder "missing" does not exist, so the file cannot be opened and the write has to fail.
    auto store = std::make_shared<SqliteStore>(folder.File("missing/kv.sqlite"));
    Runtime rt;
    StoreWriter writer(store);
    Task<bool> t = writer.Write("k", "v");
    StoreWriter::WaitUntilIdle();
    rt.Step(1.0f / 45.0f);
    // A failure still completes the task; code awaiting it would otherwise never resume.
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.Result());
}

// The last write before the process ends: it lands after every write asked before it, with no frame run.
TEST(StoreWriter, AWriteWaitedForLandsLastWithoutAFrame) {
    TestFolder folder;
    auto store = std::make_shared<SlowRecordingStore>(folder.File("kv.sqlite"));
    Runtime rt;
    StoreWriter writer(store);
    std::vector<Task<bool>> earlier;
    // These tasks are kept but never complete here, as the test steps no frame. The order is read
    // from the store instead.
    for (int i = 0; i < 20; ++i) earlier.push_back(writer.Write("k", "v" + std::to_string(i)));
    EXPECT_EQ(writer.WriteAndWait("k", "last", std::chrono::seconds(10)), StoreWriter::Wait::Landed);
    const std::vector<std::string> order = store->Order();
    // The 20 earlier writes and the waited one make 21. The count shows that none was skipped to
    // let the last one through sooner.
    ASSERT_EQ(order.size(), 21u);
    EXPECT_EQ(order.back(), "last");
    EXPECT_EQ(store->Read("k").Value().value_or("<none>"), "last");

    auto failing = std::make_shared<SqliteStore>(folder.File("missing/kv.sqlite"));
    EXPECT_EQ(StoreWriter(failing).WriteAndWait("k", "v", std::chrono::seconds(10)), StoreWriter::Wait::Failed);
}

TEST(StoreWriter, AWaitedWriteStillUnderWayAtTheLimitIsUnfinishedAndLandsLater) {
    // A store that holds every write until it is let go.
    class HeldStore final : public KeyValueStore {
    public:
        explicit HeldStore(const std::string& path) : inner_(path) {}
        StoreRead Read(std::string_view key) override { return inner_.Read(key); }
        bool SetString(std::string_view key, std::string_view value) override {
            std::unique_lock lock(mutex_);
            // The predicate covers both a spurious wake-up and a release that came before the wait
            // began.
            released_.wait(lock, [this] { return open_; });
            return inner_.SetString(key, value);
        }
        bool DeleteKey(std::string_view key) override { return inner_.DeleteKey(key); }
        void Release() {
            {
                std::lock_guard lock(mutex_);
                open_ = true;
            }
            released_.notify_all();
        }

    private:
        SqliteStore inner_;
        std::mutex mutex_;
        std::condition_variable released_;
        bool open_ = false;
    };
    TestFolder folder;
    auto store = std::make_shared<HeldStore>(folder.File("kv.sqlite"));
    StoreWriter writer(store);
    // The store is held, so the 50 milliseconds are bound to run out. Unfinished means only that
    // the wait ended; the write stays queued.
    EXPECT_EQ(writer.WriteAndWait("k", "v", std::chrono::milliseconds(50)), StoreWriter::Wait::Unfinished);
    // Reads pass the hold, so this can look into the file while the write is still waiting.
    EXPECT_FALSE(store->Read("k").found());
    // The release has to come before the wait for idle, which could not end while the write is
    // held.
    store->Release();
    StoreWriter::WaitUntilIdle();
    EXPECT_EQ(store->Read("k").Value().value_or("<none>"), "v");
}
