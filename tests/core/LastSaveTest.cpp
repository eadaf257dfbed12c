// The last save: when the app quits or goes to the background no later frame finishes a save routine, so the
// live record is written at once and waited for.
#include "core/SaveLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "SaveTestScene.h"
#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "engine/log/Log.h"

using engine::LogCapture;
using engine::Task;

namespace {

class LastSaveTest : public SaveTestScene {
protected:
    // A loaded record whose balance has moved on since its last write: coin income through the closed
    // auto-save gate writes nothing.
    void StartWithUnsavedCoins() {
        store->Seed("key_playerSaveData", StoredRecord(100));
        StartIdle();
        loader->Save_ModCoin(175, false);
        ASSERT_EQ(Parse(store->Stored()).coin, 100);
        clock->Advance(90 * engine::kTicksPerSecond);
    }
};

}  // namespace

TEST_F(LastSaveTest, QuittingWritesTheLiveRecordAndWaitsForItWithoutAFrame) {
    StartWithUnsavedCoins();
    EXPECT_TRUE(loader->SaveAndWait());
    const SaveData stored = Parse(store->Stored());
    EXPECT_EQ(stored.coin, 175);
    EXPECT_EQ(stored.lastSaveDate, DateStamp::Now());  // stamped at the quit
    EXPECT_EQ(loader->currentState(), SaveLoader::state::Idling);
}

TEST_F(LastSaveTest, GoingToTheBackgroundSavesAndComingBackWritesNothing) {
    StartWithUnsavedCoins();
    runtime->SetApplicationPaused(true);
    EXPECT_EQ(Parse(store->Stored()).coin, 175);
    const std::size_t writes = store->RecordWrites().size();
    runtime->SetApplicationPaused(false);
    Frames(2);
    EXPECT_EQ(store->RecordWrites().size(), writes);
}

TEST_F(LastSaveTest, AQuitDuringASaveUnderWayStillLandsTheNewestRecordLast) {
    StartWithUnsavedCoins();
    Task<> forced = loader->Save_ModCoin(200, true);
    Frame();  // the forced save has begun its write
    ASSERT_EQ(loader->currentState(), SaveLoader::state::Doing);
    loader->Save_ModCoin(260, false);
    EXPECT_TRUE(loader->SaveAndWait());
    EXPECT_EQ(Parse(store->Stored()).coin, 260);
    EXPECT_EQ(Parse(store->RecordWrites().back()).coin, 260);
}

// Nothing the store holds is written over by a record that never loaded or that a debug delete replaces.
TEST_F(LastSaveTest, NothingIsWrittenBeforeTheRecordLoadsOrOnceADebugDeleteHasBegun) {
    store->Seed("key_playerSaveData", StoredRecord(100));
    store->failRead = [](std::string_view, int) { return true; };
    Start();
    {
        LogCapture quiet;
        Frames(3);
    }
    ASSERT_EQ(loader->currentState(), SaveLoader::state::InitialLoad);
    EXPECT_FALSE(loader->SaveAndWait());
    runtime->SetApplicationPaused(true);
    EXPECT_TRUE(store->Changes().empty());

    runtime.reset();
    store->failRead = nullptr;
    StartIdle();
    store->failDelete = true;  // the delete stays under way: refused, it reopens the old record
    Task<bool> deleted = loader->DEBUG_SaveDataDelete();
    EXPECT_FALSE(loader->SaveAndWait());
    EXPECT_EQ(Parse(store->Stored()).coin, 100);
    EXPECT_TRUE(store->RecordWrites().empty());
    LogCapture quiet;
    FramesUntil([&] { return deleted.IsCompleted(); });
}

TEST_F(LastSaveTest, ALastSaveTheStoreRefusesSaysSo) {
    StartWithUnsavedCoins();
    store->failWrite = [](std::string_view, int) { return true; };
    LogCapture log;
    EXPECT_FALSE(loader->SaveAndWait());
    EXPECT_TRUE(log.Contains("the last save failed: the store did not take the write"));
    EXPECT_FALSE(log.Contains("did not land within"));
    EXPECT_EQ(Parse(store->Stored()).coin, 100);
}
