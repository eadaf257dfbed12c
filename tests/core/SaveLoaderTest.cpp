/*
 * Drives the save loader frame by frame against a recording store and checks what is live in
 * memory, what reaches the store and in which order. A start reads the stored record, retries
 * while the store fails, and goes to Idling once a record is in place; only then do changes count.
 * Changes are set in memory at the call, and a save routine writes the whole record over the
 * following frames, one save after another. Faults are injected through the hooks of the store or
 * by a second database connection. The wall clock moves only when a test advances it, so stamps
 * can be compared exactly, and tests that loop over cases reset the runtime before starting again.
 */
#include "core/SaveLoader.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <string>
#include <vector>

#include "SaveTestScene.h"
#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Task;
using State = SaveLoader::state;

namespace {

// A default record stamped at midnight UTC on 1 January 2024, where the test clock stands. A test
// that expects this text must not advance the clock before the record is written.
const std::string kFirstRun =
    R"({"coin":0,"gem":0,"ballDesignIndex":0,"lastSaveDate":"-8584975396854775808","levelData_island":[],)"
    R"("levelData_generator":[],"miniIslandData_rewardDate":[],"itemData_backBord":[],"itemData_ball":[],)"
    R"("levelData_baseUpgrade":[],"setting":{"volume_SE":50,"Volume_BGM":50}})";

}  // namespace

using SaveLoaderTest = SaveTestScene;

TEST_F(SaveLoaderTest, FirstRunCreatesStampsAndStoresANewRecordBeforeIdling) {
    Start();
    std::vector<State> states;
    for (int i = 0; i < 3; ++i) {
        Frame();
        ASSERT_NE(loader->saveData_loaded, nullptr);  // live from the first frame on
        states.push_back(loader->currentState());
    }
    // The save takes the state at the first frame's update stage; its write resumes on the next frame,
    // then the hold ends a frame later.
    EXPECT_EQ(states, (std::vector<State>{State::Doing, State::Doing, State::Idling}));
    // One write and no more: the new record is stored once, already stamped, and going idle does
    // not store it again.
    ASSERT_EQ(store->RecordWrites().size(), 1u);
    EXPECT_EQ(store->RecordWrites()[0], kFirstRun);
    EXPECT_EQ(store->Stored(), kFirstRun);
}

// The expected counts frame the length of the hold. At 4 ms a frame, two frames (8 ms) are too few
// and three (12 ms) are enough; at 10 ms a single frame will do.
TEST_F(SaveLoaderTest, StoredRecordIsLiveInTheFirstFrameAndIdlesAfterTheHold) {
    struct Case {
        float delta;
        int framesToIdle;  // after the first frame
    };
    for (const Case c : {Case{0.125f, 1}, Case{0.004f, 3}, Case{0.01f, 1}}) {
        SCOPED_TRACE(c.delta);
        store->Seed("key_playerSaveData", StoredRecord());
        Start();
        Frame(c.delta);
        ASSERT_NE(loader->saveData_loaded, nullptr);
        EXPECT_EQ(loader->saveData_loaded->coin, 1234);
        // The record can be read before the loader is ready: it is live while the state is still
        // InitialLoad.
        EXPECT_EQ(loader->currentState(), State::InitialLoad);
        EXPECT_EQ(FramesUntil([&] { return Idling(); }, 10, c.delta), c.framesToIdle);
        // Loading must not write or stamp a sound record, or the time of the last real save would
        // be lost at each start.
        EXPECT_TRUE(store->RecordWrites().empty());
        EXPECT_EQ(loader->saveData_loaded->lastSaveDate, Parse(StoredRecord()).lastSaveDate);
        runtime.reset();
    }
}

// Each unreadable text is kept under a side key of its own: a later one never overwrites an earlier copy.
TEST_F(SaveLoaderTest, UnreadableStoredValuesAreEachKeptAsideThenReplaced) {
    const std::string full = StoredRecord();
    const std::string cases[] = {
        full.substr(0, full.size() - 7),  // truncated
        "[]",
        "null",
        "",
        "\xff\xfe{\"coin\":1}",  // invalid UTF-8
        "not json at all",
    };
    std::vector<std::string> sideKeys;
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored);
        // The first copy goes under the plain key and later ones are numbered from 2: with one key
        // used the next is "_2", with two used "_3".
        const std::string side = sideKeys.empty() ? std::string(SaveLoader::kUnreadableKey)
                                                  : SaveLoader::kUnreadableKey + ("_" + std::to_string(sideKeys.size() + 1));
        sideKeys.push_back(side);
        // The store is the same for all the cases, so the side copies of earlier ones are still
        // there when the next text is found.
        store->Seed("key_playerSaveData", stored);
        LogCapture log;
        StartIdle();
        EXPECT_EQ(loader->saveData_loaded->coin, 0);
        EXPECT_EQ(store->Stored(), kFirstRun);
        EXPECT_TRUE(log.Contains(side));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // The side copy lands before the new record.
        const auto changes = store->Changes();
        ASSERT_GE(changes.size(), 2u);
        // Only the last two changes belong to this case, as the list grows over the loop. The
        // order matters: were the new record written first, a stop between the two writes would
        // lose the old text.
        EXPECT_EQ(changes[changes.size() - 2].key, side);
        EXPECT_EQ(changes.back().key, "key_playerSaveData");
        runtime.reset();
    }
    // Checked after the loop, so that a later case overwriting an earlier copy is caught.
    for (std::size_t i = 0; i < sideKeys.size(); ++i) EXPECT_EQ(store->Stored(sideKeys[i]), cases[i]) << sideKeys[i];
}

// A record that reads but has members of the wrong kind is kept aside before anything overwrites it, and the
// members that read are loaded; while the copy cannot be made, nothing is loaded and the record stays.
TEST_F(SaveLoaderTest, ARecordWithAMemberOfTheWrongKindIsKeptAsideAndTheMembersThatReadAreLoaded) {
    const std::string side = SaveLoader::kUnreadableKey;
    const std::string stored =
        R"({"coin":1500000.0,"gem":7,"levelData_island":{"islandIndex":1,"isOpen":true,"level_gate":6},)"
        R"("levelData_generator":[{"index":1,"isOpen":true,"level_time":3,"level_value":2,"level_CTR":1}]})";
    store->Seed("key_playerSaveData", stored);
    // Shared, because the hook captures by value: the copy inside the lambda and the test still
    // see the same flag, and clearing it mends the store.
    auto broken = std::make_shared<std::atomic<bool>>(true);
    store->failWrite = [=](std::string_view key, int) { return *broken && key == side; };
    LogCapture log;
    Start();
    Frames(40);
    EXPECT_EQ(loader->currentState(), State::InitialLoad);
    // Unlike the clean load, which is live in its first frame, this one shows no record until the
    // copy is secured; a save made earlier would overwrite the only full text.
    EXPECT_EQ(loader->saveData_loaded, nullptr);
    EXPECT_TRUE(log.Contains("the record stays in place"));

    *broken = false;
    ASSERT_GT(FramesUntil([&] { return Idling(); }, 100), 0);
    const SaveData& live = *loader->saveData_loaded;
    EXPECT_EQ(live.coin, 1500000);
    EXPECT_EQ(live.gem, 7);
    // The island list was stored as an object, so it keeps its default, an empty list. The coin
    // 1500000.0 is a whole number and therefore is not among the names in the log line.
    EXPECT_TRUE(live.levelData_island.empty());
    ASSERT_EQ(live.levelData_generator.size(), 1u);
    EXPECT_EQ(live.levelData_generator[0].level_time, 3);
    EXPECT_TRUE(log.Contains("save data: the stored record has members of the wrong kind (levelData_island); it is kept "
                             "under key_playerSaveData_unreadable and the members that read are loaded"));
    EXPECT_EQ(store->Stored(side), stored);
    // Loading alone leaves the stored record as it was; the first save below is what replaces it.
    EXPECT_TRUE(store->RecordWrites().empty());

    loader->Save_ModGem(8);
    Frames(3);
    EXPECT_EQ(Parse(store->Stored()).gem, 8);
    EXPECT_EQ(Parse(store->Stored()).coin, 1500000);
    // The island data that did not load now exists only in this copy, so later saves must leave it
    // alone.
    EXPECT_EQ(store->Stored(side), stored);
}

// A start that kept the text aside and stopped before the new record landed: the copy is there already.
TEST_F(SaveLoaderTest, AnUnreadableTextKeptAsideBeforeIsNotCopiedAgain) {
    store->Seed(SaveLoader::kUnreadableKey, "[]");
    store->Seed("key_playerSaveData", "[]");
    StartIdle();
    EXPECT_EQ(store->Stored(), kFirstRun);
    EXPECT_EQ(store->Stored(SaveLoader::kUnreadableKey), "[]");
    EXPECT_EQ(store->Stored(std::string(SaveLoader::kUnreadableKey) + "_2"), "<none>");
    // The new record is the only change. The loader compared the text under the side key with the
    // stored one and found them equal, so it neither wrote the copy again nor took a numbered key.
    ASSERT_EQ(store->Changes().size(), 1u);
    EXPECT_EQ(store->Changes()[0].key, "key_playerSaveData");
}

// The store fails the first reads, then recovers: the loader waits, writing nothing, and then loads the
// stored record as it is.
TEST_F(SaveLoaderTest, FailedReadsAtStartUpAreTriedAgainAndTheStoredRecordComesThroughUntouched) {
    const std::string stored = StoredRecord();
    // One failure, a few, and enough to go past the fast attempts into the slow ones.
    for (const int failures : {1, 3, SaveLoader::kRetryFastAttempts + 2}) {
        SCOPED_TRACE(failures);
        store->Seed("key_playerSaveData", stored);
        // The hook gets the number of earlier reads, so with failures = 3 the reads numbered 0, 1
        // and 2 fail and the fourth succeeds.
        store->failRead = [failures](std::string_view, int before) { return before < failures; };
        LogCapture log;
        Start();
        int frames = 0;
        while (store->Reads() <= failures) {
            Frame();
            ASSERT_LT(++frames, 200);
            // Asked again after the frame, because the read that succeeds may have happened in it,
            // and then a record is allowed to be there.
            if (store->Reads() <= failures) {
                EXPECT_EQ(loader->currentState(), State::InitialLoad);
                EXPECT_EQ(loader->saveData_loaded, nullptr);
            }
        }
        ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
        EXPECT_EQ(loader->saveData_loaded->coin, 1234);
        EXPECT_EQ(loader->saveData_loaded->lastSaveDate, Parse(stored).lastSaveDate);
        EXPECT_TRUE(store->Changes().empty());
        EXPECT_EQ(store->Stored(), stored);
        // Each failed read is followed by one retry, and the first good read ends the loop: 3
        // failures make 4 reads.
        EXPECT_EQ(store->Reads(), failures + 1);
        EXPECT_GE(log.Count(LogLevel::Error), failures);
        EXPECT_TRUE(log.Contains("disk I/O error (test)"));
        runtime.reset();
        store->failRead = nullptr;
        // The counts of reads and changes belong to the store, so the next pass needs a new one on
        // a file of its own.
        store = std::make_shared<RecordingStore>(folder.File("store" + std::to_string(failures) + ".sqlite"), 0);
    }
}

TEST_F(SaveLoaderTest, AStoreThatStaysUnreadableIsTriedAFewTimesASecondThenEveryFewSeconds) {
    store->Seed("key_playerSaveData", StoredRecord());
    store->failRead = [](std::string_view, int) { return true; };
    LogCapture log;
    Start();
    // Attempts times milliseconds gives the length of the fast phase; dividing by 1000 and by the
    // frame length turns it into frames.
    const int fastFrames = static_cast<int>(SaveLoader::kRetryFastAttempts * SaveLoader::kRetryFastMs / 1000.0f / kFrame);
    Frames(fastFrames);
    // One read more or less is allowed, since a retry can only run on a frame and the start may
    // fall on either side of an interval.
    EXPECT_GE(store->Reads(), SaveLoader::kRetryFastAttempts - 1);
    EXPECT_LE(store->Reads(), SaveLoader::kRetryFastAttempts + 1);
    const int atFastEnd = store->Reads();
    // Four slow intervals, so about four more reads. Staying at the fast pace would go over the
    // upper bound, and giving up would miss the lower one.
    Frames(static_cast<int>(4 * SaveLoader::kRetrySlowMs / 1000.0f / kFrame));
    EXPECT_GE(store->Reads() - atFastEnd, 3);
    EXPECT_LE(store->Reads() - atFastEnd, 5);
    EXPECT_EQ(loader->currentState(), State::InitialLoad);
    EXPECT_TRUE(store->Changes().empty());
    // The stored record is untouched however long the store stays unreadable; starting a new game
    // here would destroy it.
    EXPECT_EQ(Parse(store->Stored()).coin, 1234);
    EXPECT_TRUE(log.Contains("trying again"));
}

// The side copy could not be made or checked: nothing replaces the record until it can.
TEST_F(SaveLoaderTest, AnUnreadableRecordStaysInPlaceUntilItsSideCopyIsWrittenAndReadBack) {
    const std::string side = SaveLoader::kUnreadableKey;
    // Each flag breaks one step of keeping the text aside: the look at the side key, the write of
    // the copy, or the check that reads the copy back.
    struct Case {
        const char* name;
        bool failProbe;     // every read of the side key fails
        bool failWrite;     // the copy's write fails
        bool failReadBack;  // every read of the side key after the first (the probe) fails
    };
    const Case cases[] = {
        {"side key unreadable", true, false, false},
        {"copy not written", false, true, false},
        {"copy not read back", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own file; otherwise the side copy of an earlier case would be found
        // and nothing would have to be copied.
        store = std::make_shared<RecordingStore>(folder.File(std::string(c.name) + ".sqlite"), 0);
        store->Seed("key_playerSaveData", "not json at all");
        auto broken = std::make_shared<std::atomic<bool>>(true);
        auto sideReads = std::make_shared<std::atomic<int>>(0);
        store->failRead = [=](std::string_view key, int) {
            if (key != side || !*broken) return false;
            // Counts only reads of the side key while the fault is on; reads of the record itself
            // have returned above.
            const int n = (*sideReads)++;
            // For "copy not read back" read 0 passes, so the copy is written, and read 1 fails.
            // Later attempts fail at their first look as well, so the loader stays put until the
            // flag is cleared.
            return n == 0 ? c.failProbe : c.failProbe || c.failReadBack;  // the first probe, then any later read
        };
        store->failWrite = [=](std::string_view key, int) { return c.failWrite && *broken && key == side; };
        LogCapture log;
        Start();
        Frames(40);
        EXPECT_EQ(loader->currentState(), State::InitialLoad);
        EXPECT_EQ(store->Stored(), "not json at all");
        // Even where the copy did reach the store, the record may not be replaced before that copy
        // has been read back.
        EXPECT_TRUE(store->RecordWrites().empty());
        EXPECT_TRUE(log.Contains("the record stays in place"));

        *broken = false;
        ASSERT_GT(FramesUntil([&] { return Idling(); }, 100), 0);
        EXPECT_EQ(store->Stored(side), "not json at all");
        // Once the store is mended the same session goes on by itself: the copy is in place and a
        // new record follows.
        EXPECT_EQ(store->Stored(), kFirstRun);
        runtime.reset();
    }
}

// Unforced coin changes at chosen moments: each writes only through the open auto-save gate.
TEST_F(SaveLoaderTest, AutoSaveGateOpensOnScaledTime) {
    struct Change {
        float at;  // unscaled seconds since the first frame began
        bool writes;
    };
    struct Case {
        float timeScale;
        std::vector<Change> changes;
    };
    // The marks fit a gate that opens after about 5 scaled seconds and closes when an unforced
    // change writes. At scale 1 the change at 5.25 writes and the one at 6.25 does not; at scale 2
    // the change at 2.5 already writes, being 5 scaled seconds in. At scale 0 scaled time stands
    // still and the gate stays shut.
    const Case cases[] = {
        {1.0f, {{1.0f, false}, {2.0f, false}, {5.25f, true}, {6.25f, false}, {10.0f, false}, {10.25f, true}}},
        {2.0f, {{1.0f, false}, {2.0f, false}, {2.5f, true}, {3.0f, false}, {4.75f, false}, {5.0f, true}}},
        {0.0f, {{5.25f, false}, {12.0f, false}, {20.0f, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        store->Seed("key_playerSaveData", StoredRecord());
        Start();
        engine::Time::SetTimeScale(c.timeScale);
        float now = 0.0f;
        std::int64_t coin = 0;
        // Starts from the current count, because the writes of the earlier cases are still in the
        // store's list.
        std::size_t expectedWrites = store->RecordWrites().size();
        for (const auto& change : c.changes) {
            // A mark is the earliest moment, not an exact one. After the change at 10.0 and its
            // three frames the time is 10.375, so the change marked 10.25 follows at once without
            // another frame.
            while (now < change.at) {
                Frame();
                now += kFrame;
            }
            ++coin;
            loader->Save_ModCoin(coin, false);
            // Memory takes the change whether or not the gate lets it through; the gate decides
            // only about the write.
            EXPECT_EQ(loader->Get_Coin(), coin);
            if (change.writes) ++expectedWrites;
            Frames(3);  // a save writes within three frames
            now += 3 * kFrame;
            EXPECT_EQ(store->RecordWrites().size(), expectedWrites) << "change at " << change.at;
        }
        runtime.reset();
    }
}

TEST_F(SaveLoaderTest, ForcedSavesIgnoreTheGateAndTheTimeScale) {
    store->Seed("key_playerSaveData", StoredRecord());
    Start();
    Frames(42);  // 5.25 s: the gate is open
    Task<> forced = loader->Save_ModCoin(10, true);
    // A save never finishes within the call: the routine needs frames to write and to hold.
    EXPECT_FALSE(forced.IsCompleted());
    ASSERT_GT(FramesUntil([&] { return forced.IsCompleted(); }), 0);
    EXPECT_EQ(store->RecordWrites().size(), 1u);
    loader->Save_ModCoin(11, false);  // the forced save left the gate open
    Frames(3);
    EXPECT_EQ(store->RecordWrites().size(), 2u);
    EXPECT_EQ(Parse(store->Stored()).coin, 11);

    engine::Time::SetTimeScale(0.0f);  // the hold is unscaled
    Task<> stopped = loader->Save_ModCoin(12, true);
    // Time stands still at scale 0, so a hold counted in scaled time would never end and neither
    // condition would be met.
    EXPECT_GT(FramesUntil([&] { return stopped.IsCompleted() && Idling(); }), 0);
    EXPECT_EQ(Parse(store->Stored()).coin, 12);
}

TEST_F(SaveLoaderTest, TwoSavesInOneFrameWriteTwiceAndTheSecondSeesLaterChanges) {
    StartIdle();
    const std::size_t before = store->RecordWrites().size();
    // Both calls set their field at once, and only the writes queue up. That is why the first
    // write below already holds the ball design of the second call.
    Task<> first = loader->Save_ModGem(7);
    Task<> second = loader->Save_BallDesignIndex(3);
    ASSERT_GT(FramesUntil([&] { return store->RecordWrites().size() == before + 1; }), 0);
    loader->saveData_loaded->coin = 77;  // changed in place while the first save holds
    int framesBetween = FramesUntil([&] { return store->RecordWrites().size() == before + 2; });
    EXPECT_GE(framesBetween, 2);  // the second waits for the first's hold
    // Zero frames would do here, since both saves may be finished already. Most of the other waits
    // ask for more than 0 and so also prove that at least one frame was needed.
    ASSERT_GT(FramesUntil([&] { return first.IsCompleted() && second.IsCompleted() && Idling(); }, 10), -1);

    const auto writes = store->RecordWrites();
    const SaveData a = Parse(writes[before]);
    const SaveData b = Parse(writes[before + 1]);
    EXPECT_EQ(a.gem, 7);
    EXPECT_EQ(a.ballDesignIndex, 3);  // both fields were set at the calls
    EXPECT_EQ(a.coin, 0);
    // The record is turned into text when its write begins, not when the save is asked for, so the
    // second write carries the coin set in between.
    EXPECT_EQ(b.coin, 77);
}

TEST_F(SaveLoaderTest, EveryWriteStampsTheRecord) {
    StartIdle();
    clock->Advance(engine::kTicksPerHour);
    loader->Save_ModGem(1);
    Frames(3);
    // One hour after the clock's start. The stamp is taken at the save, not carried over from the
    // load.
    EXPECT_EQ(Parse(store->Stored()).lastSaveDate,
              DateStamp::FromUtcTicks(engine::TicksFromDate(2024, 1, 1, 1)));
}

TEST_F(SaveLoaderTest, IslandAndGeneratorLookupsCreateInitialEntriesWithoutWriting) {
    StartIdle();
    const std::size_t writes = store->RecordWrites().size();
    struct IslandCase {
        int index;
        bool open;
        int level;
    };
    // Entry 1 begins open with all its levels at 1; the others asked for here begin closed at 0.
    for (const IslandCase c : {IslandCase{1, true, 1}, IslandCase{3, false, 0}}) {
        Task<std::reference_wrapper<IslandData>> t = loader->Get_IslandData(c.index);
        // Finished at the call, because creating an entry here does not wait for a write, unlike
        // the base upgrade lookup.
        ASSERT_TRUE(t.IsCompleted());
        IslandData& d = t.Result();
        EXPECT_EQ(d.islandIndex, c.index);
        EXPECT_EQ(d.isOpen, c.open);
        EXPECT_EQ(d.level_stageObejct, c.level);
        EXPECT_EQ(d.level_gate, c.level);
        EXPECT_EQ(d.level_gateCount, c.level);
        EXPECT_EQ(d.level_spike, c.level);
    }
    for (const IslandCase c : {IslandCase{1, true, 1}, IslandCase{2, false, 0}}) {
        GeneratorData& d = loader->Get_GeneratorData(c.index).Result();
        EXPECT_EQ(d.index, c.index);
        EXPECT_EQ(d.isOpen, c.open);
        EXPECT_EQ(d.level_time, c.level);
        EXPECT_EQ(d.level_value, c.level);
        EXPECT_EQ(d.level_CTR, c.level);
    }
    // Asked again: the same live entry, nothing appended.
    IslandData& island3 = loader->Get_IslandData(3).Result();
    // Addresses are compared, not values: a copy would be equal too, but changes made through it
    // would never be saved.
    EXPECT_EQ(&island3, &loader->Get_IslandData(3).Result().get());
    EXPECT_EQ(loader->saveData_loaded->levelData_island.size(), 2u);
    Frames(3);
    EXPECT_EQ(store->RecordWrites().size(), writes);

    // In-place changes and the appended entries reach the store with the next save.
    island3.level_gate = 9;
    // The task is still open because a write was started; for an entry the record does not hold,
    // it would be complete at once.
    EXPECT_TRUE(loader->Save_IslandData(island3).IsCompleted() == false);
    Frames(3);
    const SaveData saved = Parse(store->Stored());
    ASSERT_EQ(saved.levelData_island.size(), 2u);
    // Entries stand in the order they were asked for, so island 3 comes second.
    EXPECT_EQ(saved.levelData_island[1].level_gate, 9);
    // The generators were only looked up, yet they are stored by the island save, since every save
    // writes the whole record.
    EXPECT_EQ(saved.levelData_generator.size(), 2u);
}

// The purchase saves (base-upgrade level, design ownership) fail when their record is missing, so a flow
// that paid never reports a write it did not make; the level saves leave quietly.
TEST_F(SaveLoaderTest, SavesOfMissingEntriesWriteNothing) {
    StartIdle();
    const std::size_t writes = store->RecordWrites().size();
    // Neither stray entry belongs to the record, which has no entry with index 9.
    IslandData strayIsland{9, true, 1, 1, 1, 1};
    GeneratorData strayGenerator{9, true, 1, 1, 1};
    engine::LogCapture log;
    struct Case {
        Task<> task;
        bool fails;
    };
    Case cases[] = {
        {loader->Save_IslandData(strayIsland), false},
        {loader->Save_GeneratorData(strayGenerator), false},
        {loader->Save_BaseUpgradeData(5, 3), true},
        {loader->Save_BallDesignState(7, true), true},
    };
    for (auto& c : cases) {
        // Complete straight from the call: with nothing to save, no write is started and no frame
        // is needed.
        EXPECT_TRUE(c.task.IsCompleted());
        // A caller that awaits a faulted task gets the exception, whereas the island and generator
        // saves end like a finished one.
        EXPECT_EQ(c.task.IsFaulted(), c.fails);
    }
    EXPECT_TRUE(log.Contains("save data: no base upgrade record 5 to save"));
    EXPECT_TRUE(log.Contains("save data: no ball design record 7 to save"));
    Frames(3);
    EXPECT_EQ(store->RecordWrites().size(), writes);
    const SaveData& d = *loader->saveData_loaded;
    // A save must not add the entry it did not find; creating entries is left to the lookups.
    EXPECT_TRUE(d.levelData_island.empty());
    EXPECT_TRUE(d.levelData_generator.empty());
    EXPECT_TRUE(d.levelData_baseUpgrade.empty());
    EXPECT_TRUE(d.itemData_ball.empty());
}

TEST_F(SaveLoaderTest, BaseUpgradeLookupCreatesAndWaitsForItsWrite) {
    StartIdle();
    Task<std::reference_wrapper<S_BaseUpgrade>> created = loader->Get_BaseUpgradeData(2);
    // The new entry is written straight away and the lookup waits for it, so a caller must await
    // the task before taking its result.
    EXPECT_FALSE(created.IsCompleted());
    // In memory the entry exists from the call on, before its write.
    ASSERT_EQ(loader->saveData_loaded->levelData_baseUpgrade.size(), 1u);
    ASSERT_GT(FramesUntil([&] { return created.IsCompleted(); }), 0);
    // The lookup completes only after the save routine has let go, so a following save can begin
    // at once.
    EXPECT_TRUE(Idling());
    S_BaseUpgrade& entry = created.Result();
    EXPECT_EQ(entry.index, 2);
    EXPECT_EQ(entry.level, 0);
    EXPECT_EQ(Parse(store->Stored()).levelData_baseUpgrade.size(), 1u);

    // Found the second time: the lookup returns the live entry itself and starts no write.
    auto again = loader->Get_BaseUpgradeData(2);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(&again.Result().get(), &entry);

    Task<> raised = loader->Save_BaseUpgradeData(2, 1);
    EXPECT_EQ(entry.level, 1);  // set at the call
    ASSERT_GT(FramesUntil([&] { return raised.IsCompleted(); }), 0);
    EXPECT_EQ(Parse(store->Stored()).levelData_baseUpgrade[0].level, 1);
}

TEST_F(SaveLoaderTest, MiniIslandDateLookupGivesADetachedEntryUntilADateIsSaved) {
    StartIdle();
    // The lookup returns a value, not a reference to live data. It carries the index asked for and
    // an empty date, and changing it would not change the record.
    const MiniIslandRewardDate none = loader->Get_MiniIslandGetDate(2);
    EXPECT_EQ(none.miniIslandIndex, 2);
    EXPECT_EQ(none.rewardGetDate, "");
    EXPECT_TRUE(loader->saveData_loaded->miniIslandData_rewardDate.empty());

    const std::string stamp = DateStamp::Now();
    const std::size_t writes = store->RecordWrites().size();
    loader->Save_MiniIslandGetDate(2, stamp);
    // The save is what adds the entry, and it does so at the call; only the write takes frames.
    ASSERT_EQ(loader->saveData_loaded->miniIslandData_rewardDate.size(), 1u);
    Frames(3);
    EXPECT_EQ(store->RecordWrites().size(), writes + 1);
    EXPECT_EQ(loader->Get_MiniIslandGetDate(2).rewardGetDate, stamp);

    loader->Save_MiniIslandGetDate(2, "-1");  // replaces the date of the existing entry
    Frames(3);
    EXPECT_EQ(loader->saveData_loaded->miniIslandData_rewardDate.size(), 1u);
    // The text is stored as given: "-1" goes in without being read as a date.
    EXPECT_EQ(Parse(store->Stored()).miniIslandData_rewardDate[0].rewardGetDate, "-1");
}

TEST_F(SaveLoaderTest, BallDesignLookupsAppendWithoutWriting) {
    StartIdle();
    const std::size_t writes = store->RecordWrites().size();
    struct Case {
        int index;
        bool owned;
        bool added;
    };
    // Design 0 is owned from the start, design 4 is not. Asking a second time gives the same
    // answer but reports that nothing was added.
    for (const Case c : {Case{0, true, true}, Case{0, true, false}, Case{4, false, true}, Case{4, false, false}}) {
        // Set to the opposite of what is expected, so a lookup that does not assign the flag
        // fails.
        bool added = !c.added;
        EXPECT_EQ(loader->Get_BallDesignIsAlreadyGet(c.index, added), c.owned) << c.index;
        EXPECT_EQ(added, c.added) << c.index;
    }
    Frames(3);
    EXPECT_EQ(store->RecordWrites().size(), writes);

    loader->Save_BallDesignState(4, true);
    loader->Save_BallDesignIndex(4);
    EXPECT_EQ(loader->Get_SelectedBallDesignIndex(), 4);
    // Two saves asked for in one frame are not merged: each makes its own write, hence writes + 2.
    ASSERT_GT(FramesUntil([&] { return store->RecordWrites().size() == writes + 2 && Idling(); }), 0);
    const SaveData saved = Parse(store->Stored());
    EXPECT_EQ(saved.ballDesignIndex, 4);
    // The entries added by the lookups went along with these writes, design 0 first and design 4
    // second.
    ASSERT_EQ(saved.itemData_ball.size(), 2u);
    EXPECT_TRUE(saved.itemData_ball[1].isGet);
}

TEST_F(SaveLoaderTest, SettingLookupCreatesOnlyWhenTheRecordHasNone) {
    // The null is written out on purpose: a record without the member would load with the default
    // setting, and there would be nothing to create.
    store->Seed("key_playerSaveData", R"({"coin":1,"setting":null})");
    StartIdle();
    auto created = loader->Get_SettingData();
    EXPECT_FALSE(created.IsCompleted());
    ASSERT_GT(FramesUntil([&] { return created.IsCompleted(); }), 0);
    const S_Setting& fresh = created.Result();
    EXPECT_EQ(fresh.volume_SE, 50);
    EXPECT_EQ(fresh.Volume_BGM, 50);
    // Creating the setting was one write. The lookup of a present setting below adds none, so the
    // next count is 2.
    EXPECT_EQ(store->RecordWrites().size(), 1u);

    auto present = loader->Get_SettingData();
    ASSERT_TRUE(present.IsCompleted());
    // A reference into the live record, so the two assignments have already changed it before the
    // save is called.
    S_Setting& live = present.Result();
    live.volume_SE = 10;  // as the settings sliders do
    live.Volume_BGM = 20;
    loader->Save_SettingData(live);
    Frames(3);
    EXPECT_EQ(store->RecordWrites().size(), 2u);
    const SaveData saved = Parse(store->Stored());
    EXPECT_EQ(saved.setting->volume_SE, 10);
    EXPECT_EQ(saved.setting->Volume_BGM, 20);

    loader->Save_SettingData(S_Setting{70, 80});  // replaces the whole setting
    // Set at the call, so no frame is needed before looking.
    EXPECT_EQ(loader->saveData_loaded->setting->volume_SE, 70);
}

TEST_F(SaveLoaderTest, LastSaveDateReadsBackAsLocalTime) {
    // A zone 9 hours ahead of UTC, to tell local time from the stored UTC time. The variable and
    // the installed clock are both replaced before the loader starts.
    clock = std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2024, 1, 1), 9 * engine::kTicksPerHour);
    engine::WallClock::Install(clock);
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();
    // The record was stamped at 12:00 UTC on 31 December 2023, and 12 + 9 gives 21:00 local time.
    EXPECT_EQ(loader->Get_LastSaveDate(), engine::TicksFromDate(2023, 12, 31, 21));

    // Empty: set to now in memory, not written.
    loader->Set_SaveDate("");
    EXPECT_EQ(loader->Get_LastSaveDate(), engine::TicksFromDate(2024, 1, 1, 9));
    // What is kept is still UTC: local time reads 09:00 on 1 January, while the stamp is the one
    // for midnight UTC.
    EXPECT_EQ(loader->saveData_loaded->lastSaveDate, "-8584975396854775808");
    Frames(3);
    EXPECT_TRUE(store->RecordWrites().empty());

    LogCapture log;
    loader->Set_SaveDate("abc");
    // A text that is no stamp throws and is logged once. It is not replaced by the current time as
    // an empty one is.
    EXPECT_THROW(loader->Get_LastSaveDate(), DateStampError);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SaveLoaderTest, LastSaveDateAtLoadIgnoresLaterSaves) {
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();
    loader->Save_ModGem(1);  // re-stamps lastSaveDate
    Frames(3);
    // The save has moved this date to the current time, so only the value remembered from the load
    // still tells when the previous session was last saved.
    EXPECT_EQ(loader->Get_LastSaveDate(), engine::TicksFromDate(2024, 1, 1));
    EXPECT_EQ(loader->Get_LastSaveDate_AtLoad(), engine::TicksFromDate(2023, 12, 31, 12));
}

TEST_F(SaveLoaderTest, LastSaveDateAtLoadOfAnEmptyStoredDateIsNow) {
    store->Seed("key_playerSaveData", R"({"coin":3})");
    StartIdle();
    clock->Advance(engine::kTicksPerMinute);
    // The answer is the time of the call, not of the load: the clock moved on by one minute after
    // the load, and the result is 00:01.
    EXPECT_EQ(loader->Get_LastSaveDate_AtLoad(), engine::TicksFromDate(2024, 1, 1, 0, 1));
}

TEST_F(SaveLoaderTest, DebugDeleteStoresAFreshRecord) {
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();
    // A reference into the record that is about to be replaced; it is read again at the end.
    IslandData& old = loader->Get_IslandData(1).Result();
    Task<bool> deleted = loader->DEBUG_SaveDataDelete();
    // The state changes within the call, before any frame, so nothing can slip in as an ordinary
    // save.
    EXPECT_EQ(loader->currentState(), State::InitialLoad);
    ASSERT_GT(FramesUntil([&] { return deleted.IsCompleted(); }), 0);
    EXPECT_TRUE(Idling());
    EXPECT_EQ(loader->saveData_loaded->coin, 0);
    EXPECT_EQ(store->Stored(), kFirstRun);
    const auto changes = store->Changes();
    // The delete and the fresh record are the only two changes, in this order.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].isDelete);
    EXPECT_EQ(changes[1].value, kFirstRun);
    EXPECT_EQ(old.level_stageObejct, 4);  // entries of the replaced record stay readable
}

// The old scene plays on until the debug menu reloads it: none of its changes may reach the fresh record,
// neither in the store nor in the record while it waits to be stored.
TEST_F(SaveLoaderTest, DebugDeleteTakesNoOtherChangeAndStoresTheFreshRecordAsNew) {
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();
    // Uses each kind of change a scene might still make, forced and unforced, and also edits an
    // entry in place through a lookup. The edit matters because it passes no save call that could
    // refuse it.
    auto changeEverything = [&] {
        loader->Save_ModCoin(999999, true);
        loader->Save_ModCoin(888888, false);
        loader->Save_ModGem(77);
        loader->Save_ModCoinGem(5, 6);
        loader->Save_BallDesignIndex(3);
        loader->Save_MiniIslandGetDate(2, "-8584975396854775808");
        loader->Save_BaseUpgradeData(1, 9);
        IslandData& island = loader->Get_IslandData(1).Result();
        island.level_gate = 42;
        loader->Save_IslandData(island);
    };
    // With the gate closed the unforced coin change would write nothing anyway and prove nothing
    // about the delete.
    Frames(8);  // the auto-save gate is open
    Task<bool> deleted = loader->DEBUG_SaveDataDelete();
    EXPECT_TRUE(loader->closedForDelete());
    int frames = 0;
    while (!deleted.IsCompleted()) {
        // Repeated before every frame, so that the changes meet each stage of the delete,
        // including the wait between removing the old record and storing the new one.
        changeEverything();
        Frame();
        ASSERT_LT(++frames, 50);
    }
    EXPECT_NO_THROW(deleted.Result());
    changeEverything();  // after the delete, before the reload
    // Long enough for a save that was wrongly accepted to reach the store.
    Frames(10);
    EXPECT_EQ(store->Stored(), kFirstRun);
    const auto changes = store->Changes();
    // Two changes in all: not one of the repeated saves got through, neither during the delete nor
    // after it.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].isDelete);
    EXPECT_EQ(changes[1].value, kFirstRun);
}

TEST_F(SaveLoaderTest, DebugDeleteThatTheStoreRefusesFailsAndKeepsTheOldRecordInForce) {
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();
    store->failDelete = true;
    LogCapture log;
    Task<bool> deleted = loader->DEBUG_SaveDataDelete();
    ASSERT_GT(FramesUntil([&] { return deleted.IsCompleted(); }), 0);
    // A store that refuses the delete makes the task fail, which sets it apart from a delete that
    // is not taken on: that one completes with false.
    EXPECT_TRUE(deleted.IsFaulted());
    EXPECT_TRUE(log.Contains("could not be deleted"));
    EXPECT_TRUE(Idling());
    // Saves are let in again. Were the loader to stay closed, the player would go on with a record
    // that is never written.
    EXPECT_FALSE(loader->closedForDelete());
    EXPECT_EQ(loader->saveData_loaded->coin, 1234);
    EXPECT_EQ(store->Stored(), StoredRecord());
    // The game goes on saving on the old record.
    Task<> save = loader->Save_ModGem(42);
    // Also shows that the old record is whole again: the new gem is stored next to the coin from
    // before.
    ASSERT_GT(FramesUntil([&] { return save.IsCompleted(); }), 0);
    EXPECT_EQ(Parse(store->Stored()).gem, 42);
    EXPECT_EQ(Parse(store->Stored()).coin, 1234);
}

// A second delete asked while one runs is refused at once, and the first stores its fresh record.
TEST_F(SaveLoaderTest, DeletesAskedWhileOneRunsAreRefused) {
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();
    LogCapture log;
    Task<bool> first = loader->DEBUG_SaveDataDelete();
    std::vector<Task<bool>> refused;
    // The first delete has only just been asked for and no frame has run, so the refusal must rest
    // on something set within the first call.
    refused.push_back(loader->DEBUG_SaveDataDelete());  // in the same frame
    Frame();
    refused.push_back(loader->DEBUG_SaveDataDelete());  // while the first runs
    for (auto& task : refused) {
        // Refused at the call with the result false, not with an exception.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.Result());
    }
    EXPECT_TRUE(log.Contains("save data: the delete is refused"));
    ASSERT_GT(FramesUntil([&] { return first.IsCompleted(); }), 0);
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(store->Stored(), kFirstRun);
    const auto changes = store->Changes();
    // The refused calls left no trace in the store: one delete and one fresh record.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].isDelete);
    EXPECT_EQ(changes[1].value, kFirstRun);
}

// The stored record is gone once the delete has landed: its fresh record is written until it lands.
TEST_F(SaveLoaderTest, ADeleteAlwaysLeavesAFreshRecordStored) {
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();
    // The first three writes fail and the fourth lands. The old record is gone by then, so giving
    // up would leave the store empty.
    store->failWrite = [](std::string_view, int before) { return before < 3; };
    Task<bool> deleted = loader->DEBUG_SaveDataDelete();
    // Allows up to 100 frames, as the retries are spread over time.
    ASSERT_GT(FramesUntil([&] { return deleted.IsCompleted(); }, 100), 0);
    EXPECT_TRUE(deleted.Result());
    EXPECT_EQ(store->Stored(), kFirstRun);
    // Only writes that landed are listed, hence a single one after three failures.
    EXPECT_EQ(store->RecordWrites(), (std::vector<std::string>{kFirstRun}));
    EXPECT_TRUE(Idling());
}

// Before the start-up load has a record there is nothing to delete: the delete is refused and the load goes on.
TEST_F(SaveLoaderTest, ADeleteWhileTheStartUpLoadRetriesIsRefused) {
    store->Seed("key_playerSaveData", StoredRecord());
    // The first six reads fail, so the load is still retrying when the delete is asked for two
    // frames later.
    store->failRead = [](std::string_view, int before) { return before < 6; };
    Start();
    Frames(2);
    Task<bool> deleted = loader->DEBUG_SaveDataDelete();
    ASSERT_TRUE(deleted.IsCompleted());
    EXPECT_FALSE(deleted.Result());
    // A refusal must not close the loader, or the record that loads afterwards could never be
    // saved.
    EXPECT_FALSE(loader->closedForDelete());
    ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
    EXPECT_EQ(loader->saveData_loaded->coin, 1234);
    EXPECT_TRUE(store->Changes().empty());
}

// While the start-up load retries there is no record: a coin or gem change is refused with an info line.
TEST_F(SaveLoaderTest, CoinAndGemChangesBeforeTheRecordIsLoadedAreRefused) {
    store->Seed("key_playerSaveData", StoredRecord());
    store->failRead = [](std::string_view, int before) { return before < 4; };
    Start();
    Frame();
    LogCapture log;
    Task<> changes[] = {loader->Save_ModCoin(1, true), loader->Save_ModCoin(2, false), loader->Save_ModGem(3),
                        loader->Save_ModCoinGem(4, 5)};
    // Complete and without a fault, so a caller that awaits the change simply carries on.
    for (auto& task : changes) EXPECT_TRUE(task.IsCompleted() && !task.IsFaulted());
    // One line for each of the four calls, the combined coin and gem change included.
    EXPECT_EQ(log.Count(LogLevel::Info), 4);
    EXPECT_TRUE(log.Contains("save data: the coin change is refused: the record is not loaded yet"));
    ASSERT_GT(FramesUntil([&] { return Idling(); }), 0);
    // The refused values are dropped, not kept for later: the record comes up with the stored coin
    // 1234 and gem 5.
    EXPECT_EQ(loader->saveData_loaded->coin, 1234);
    EXPECT_EQ(loader->saveData_loaded->gem, 5);
    EXPECT_TRUE(store->Changes().empty());
}

TEST_F(SaveLoaderTest, FailedWriteLogsReturnsToIdlingAndTheNextSaveWritesEverything) {
    store->Seed("key_playerSaveData", StoredRecord());
    StartIdle();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.File("store.sqlite").c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection to the same file keeps the store from
    // writing, so this failure comes from SQLite itself and not from a hook.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        Task<> failed = loader->Save_ModGem(42);
        ASSERT_GT(FramesUntil([&] { return failed.IsCompleted(); }), 0);
        // A write that fails in play is logged and does not fault the task; callers that need to
        // know cannot learn it from there.
        EXPECT_FALSE(failed.IsFaulted());
        EXPECT_TRUE(Idling());
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("not written"));
    }
    // The lock has to go before the checks below read the file and before the next save tries to
    // write it.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Parse(store->Stored()).gem, 5);
    EXPECT_EQ(loader->saveData_loaded->gem, 42);  // memory keeps the change

    loader->Save_ModCoin(99, true);
    // The failed write is not in the list, so the first entry is the one that lands now.
    ASSERT_GT(FramesUntil([&] { return Idling() && store->RecordWrites().size() == 1; }), 0);
    const SaveData saved = Parse(store->Stored());
    // Only the coin was changed by this save. The gem from the failed one arrives with it, because
    // the whole live record is written.
    EXPECT_EQ(saved.gem, 42);
    EXPECT_EQ(saved.coin, 99);
}

TEST_F(SaveLoaderTest, ASecondLoaderRemovesItself) {
    SaveLoader* second = nullptr;
    // The second loader is added while the scene is being set up, next to the one that is already
    // registered.
    Start([&](engine::Scene& scene) { second = &scene.CreateObject("Other").AddComponent<SaveLoader>(); });
    // The loader that came first stays the shared instance; the extra one neither takes its place
    // nor clears it on leaving.
    EXPECT_EQ(SaveLoader::Inst(), loader);
    EXPECT_FALSE(second->IsAlive());
}
