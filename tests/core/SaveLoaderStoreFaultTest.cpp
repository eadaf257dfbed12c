// The save loader on a real store file that another program locks, that is damaged, write-protected or
// cannot take a write: the record is never lost, and the player is told what is wrong until it is mended.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SaveTestScene.h"
#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "core/SaveStatusHooks.h"
#include "engine/log/Log.h"
#include "engine/store/FolderStore.h"
#include "engine/store/InstanceLock.h"
#include "engine/store/OrdinaryUser.h"
#include "engine/store/StoreFaults.h"

using engine::LogCapture;
using engine::Task;
using State = SaveLoader::state;

namespace {

// What the loader tells the player through a hook, while alive (the wiring of the screens comes back after).
class Told {
public:
    explicit Told(std::function<void(const engine::StoreProblem&)>& hook) : hook_(hook), wired_(hook) {
        hook_ = [this](const engine::StoreProblem& problem) { texts.push_back(problem.Text()); };
    }
    ~Told() { hook_ = wired_; }
    Told(const Told&) = delete;
    Told& operator=(const Told&) = delete;

    std::vector<std::string> texts;

private:
    std::function<void(const engine::StoreProblem&)>& hook_;
    std::function<void(const engine::StoreProblem&)> wired_;
};

}  // namespace

class SaveLoaderStoreFault : public SaveTestScene {
protected:
    std::string Problem(const std::string& reason) const { return reason + " (" + dataFile + ")"; }
};

// Another program holds the file from before start-up and lets go after 2 s: the record loads in the
// same session, untouched, and the cover's message goes away.
TEST_F(SaveLoaderStoreFault, ALockHeldAtStartUpIsWaitedOutAndTheRecordLoadsInTheSameSession) {
    SeedDataFile(StoredRecord());
    OtherConnection other(dataFile, OtherConnection::kWholeFile);
    Told told(SaveStatusHooks::LoadProblem);
    UseDataFile();
    Start();
    for (int i = 0; i < static_cast<int>(2.0f / kFrame); ++i) {
        Frame();
        ASSERT_EQ(loader->currentState(), State::InitialLoad);
        ASSERT_EQ(loader->saveData_loaded, nullptr);
    }
    EXPECT_EQ(loader->loadProblem().Text(), Problem("the file is in use by another program"));

    other.Release();
    ASSERT_GT(FramesUntil([&] { return Idling(); }, 40), 0);
    EXPECT_EQ(loader->saveData_loaded->coin, 1234);
    EXPECT_TRUE(loader->loadProblem().empty());
    EXPECT_EQ(told.texts, (std::vector<std::string>{Problem("the file is in use by another program"), ""}));
    EXPECT_EQ(StoredInDataFile(), StoredRecord());
}

// The game's store (its file opened by the first read, on the frame loop) while another program holds the file
// for 3 s in real time: the frames keep coming through every retry, none waits out the store's 1 s busy
// timeout, and the record loads once the file is free.
TEST_F(SaveLoaderStoreFault, FramesKeepComingWhileALockedStoreIsRetried) {
    SeedDataFile(StoredRecord());
    OtherConnection other(dataFile, OtherConnection::kWholeFile);
    loaderStore = std::make_shared<engine::FolderStore>(dataFolder.string(), nullptr);
    LogCapture log;
    Start();
    using Clock = std::chrono::steady_clock;
    const auto released = Clock::now() + std::chrono::seconds(3);
    int frames = 0;
    Clock::duration longest{};
    for (auto last = Clock::now(); last < released; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));  // about 60 frames a second
        const auto start = Clock::now();
        runtime->Step(std::chrono::duration<float>(start - last).count());
        longest = std::max(longest, Clock::now() - start);
        last = start;
        ASSERT_EQ(loader->currentState(), State::InitialLoad);
    }
    const auto longestMs = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
    RecordProperty("frames", frames);
    RecordProperty("longestFrameMs", static_cast<int>(longestMs));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3) << "the store was retried";
    EXPECT_LT(longestMs, 250) << frames << " frames";
    EXPECT_GT(frames, 30);
    EXPECT_EQ(loader->loadProblem().Text(), Problem("the file is in use by another program"));

    other.Release();
    ASSERT_GT(FramesUntil([&] { return Idling(); }, 40), 0);
    EXPECT_EQ(loader->saveData_loaded->coin, 1234);
}

// A file that is not a store, or a damaged one, is kept byte for byte beside its place and a new game
// starts on a new store.
TEST_F(SaveLoaderStoreFault, AnUnreadableStoreFileIsKeptByteForByteAndANewGameStarts) {
    SeedDataFile(StoredRecord());
    const std::string sound = Bytes(dataFile);
    std::mt19937 rng(7);
    std::string random(sound.size(), '\0');
    for (char& c : random) c = static_cast<char>(rng());
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"zeroed", std::string(sound.size(), '\0')},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"random", random},
    };
    const std::string kept = dataFile + ".unreadable-20240101T000000Z";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dataFile, c.file);
        LogCapture log;
        UseDataFile();
        StartIdle();
        EXPECT_EQ(loader->saveData_loaded->coin, 0);
        EXPECT_EQ(Parse(StoredInDataFile()).lastSaveDate, DateStamp::FromUtcTicks(engine::TicksFromDate(2024, 1, 1)));
        EXPECT_EQ(Bytes(kept), c.file);
        EXPECT_TRUE(log.Contains("it is kept as " + kept));
        runtime.reset();
        loaderStore.reset();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directory(dataFolder);
    }
}

// SQLite would open a write-protected file read-only and let the game play on while every save fails. The
// load waits instead, saying why, and the record loads in the same session once the file is writable.
TEST_F(SaveLoaderStoreFault, AWriteProtectedFileIsWaitedOutAndTheRecordLoadsOnceItIsWritable) {
    SeedDataFile(StoredRecord());
    OrdinaryUser::Give(folder.Path(), 0777);
    OrdinaryUser::Give(dataFolder, 0777);
    OrdinaryUser::Give(dataFile, 0444);
    OrdinaryUser user;
    UseDataFile();
    Start();
    Frames(16);
    EXPECT_EQ(loader->currentState(), State::InitialLoad);
    EXPECT_EQ(loader->saveData_loaded, nullptr);
    EXPECT_EQ(loader->loadProblem().Text(), Problem("the file is read-only"));

    ASSERT_EQ(chmod(dataFile.c_str(), 0644), 0);
    ASSERT_GT(FramesUntil([&] { return Idling(); }, 40), 0);
    EXPECT_EQ(loader->saveData_loaded->coin, 1234);
    Task<> save = loader->Save_ModGem(9);
    ASSERT_GT(FramesUntil([&] { return save.IsCompleted(); }), 0);
    EXPECT_TRUE(loader->saveProblem().empty());
    EXPECT_EQ(Parse(StoredInDataFile()).gem, 9);
}

// The last save when the quit comes: a write that fails at once says so, and why, without waiting out the limit.
TEST_F(SaveLoaderStoreFault, ALastSaveOnAFullDiskSaysItFailedAndWhy) {
    SeedDataFile(StoredRecord());
    UseDataFile();
    StartIdle();
    ASSERT_TRUE(loaderStore->SetString("padding", std::string(20000, 'p')));  // the log is past the limit
    loader->saveData_loaded->coin = 4321;
    NoRoomToGrow full;
    LogCapture log;
    EXPECT_FALSE(loader->SaveAndWait());
    full.Release();
    EXPECT_TRUE(log.Contains("the last save failed: the disk cannot be read or written (" + dataFile + ")"));
    EXPECT_FALSE(log.Contains("did not land within"));
    EXPECT_EQ(Parse(StoredInDataFile()).coin, 1234);
}

// The save's folder was removed and another copy of the game took the path over: the saves in play say so
// through the line under the header, and the other copy's save stays as it is.
TEST_F(SaveLoaderStoreFault, SavesStopAndSaySoOnceAnotherCopyHoldsTheSave) {
    SeedDataFile(StoredRecord());
    std::unique_ptr<engine::InstanceLock> lock;
    const std::string lockFile = (dataFolder / engine::FolderStore::kLockFileName).string();
    ASSERT_EQ(engine::InstanceLock::Take(lockFile, lock), engine::InstanceLock::Outcome::Held);
    loaderStore = std::make_shared<engine::FolderStore>(dataFolder.string(), std::move(lock));
    StartIdle();
    Told told(SaveStatusHooks::SaveProblem);

    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directory(dataFolder);
    std::unique_ptr<engine::InstanceLock> otherCopy;
    ASSERT_EQ(engine::InstanceLock::Take(lockFile, otherCopy), engine::InstanceLock::Outcome::Held);
    SeedDataFile(StoredRecord(777, 1));
    LogCapture log;
    for (int gem = 10; gem < 12; ++gem) {
        Task<> save = loader->Save_ModGem(gem);
        ASSERT_GT(FramesUntil([&] { return save.IsCompleted() && Idling(); }), 0);
    }
    EXPECT_FALSE(loader->SaveAndWait());
    EXPECT_EQ(told.texts, std::vector<std::string>{Problem("another copy of the game is playing on this save")});
    EXPECT_EQ(loader->saveData_loaded->gem, 11);  // the live record keeps every change
    EXPECT_EQ(StoredInDataFile(), StoredRecord(777, 1));
}

// Saves in play that do not land are told until one does; the record in memory keeps every change and the
// write that lands holds them all.
TEST_F(SaveLoaderStoreFault, SavesThatFailInPlayAreToldUntilAWriteLands) {
    SeedDataFile(StoredRecord());
    UseDataFile();
    StartIdle();
    Told told(SaveStatusHooks::SaveProblem);
    OtherConnection other(dataFile, OtherConnection::kWriting);
    Task<> failed = loader->Save_ModGem(42);
    ASSERT_GT(FramesUntil([&] { return failed.IsCompleted() && Idling(); }), 0);
    EXPECT_EQ(loader->saveProblem().Text(), Problem("the file is in use by another program"));
    Task<> alsoFailed = loader->Save_ModCoin(99, true);
    ASSERT_GT(FramesUntil([&] { return alsoFailed.IsCompleted() && Idling(); }), 0);
    EXPECT_EQ(Parse(StoredInDataFile()).gem, 5);

    other.Release();
    Task<> landed = loader->Save_ModGem(43);
    ASSERT_GT(FramesUntil([&] { return landed.IsCompleted(); }), 0);
    EXPECT_TRUE(loader->saveProblem().empty());
    EXPECT_EQ(told.texts, (std::vector<std::string>{Problem("the file is in use by another program"), ""}));
    const SaveData saved = Parse(StoredInDataFile());
    EXPECT_EQ(saved.gem, 43);
    EXPECT_EQ(saved.coin, 99);
}
