// The save loader on a real store file that another program locks, that is damaged, write-protected or
// cannot take a write: the record is never lost, and the player is told what is wrong until it is mended.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "SaveTestScene.h"
#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "core/SaveStatusHooks.h"
#include "engine/log/Log.h"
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
