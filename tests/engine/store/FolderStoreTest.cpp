// The device store's file and lock follow their path: a write after the file was deleted or renamed, or its
// folder removed, lands at the path with the lock held there again; a copy of the game that took the path
// over meanwhile is never written over.
#include "engine/store/FolderStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/InstanceLock.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TestFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A claimed save folder: the lock beside the store taken, as DeviceStore::Claim takes it.
struct ClaimedFolder {
    ClaimedFolder() {
        fs::create_directories(folder);
        std::unique_ptr<InstanceLock> lock;
        EXPECT_EQ(InstanceLock::Take(lockFile, lock), InstanceLock::Outcome::Held);
        store = std::make_unique<FolderStore>(folder.string(), std::move(lock));
    }
    std::string Stored(const fs::path& file) const {
        return SqliteStore(file.string()).Read("k").Value().value_or("<none>");
    }
    // Whether another copy of the game could take the lock at the path.
    bool LockFree() const {
        std::unique_ptr<InstanceLock> other;
        return InstanceLock::Take(lockFile.string(), other) == InstanceLock::Outcome::Held;
    }

    TestFolder temp;
    const fs::path folder = temp.Path() / "BallIsles" / "BallIsles";
    const fs::path file = folder / FolderStore::kFileName;
    const fs::path lockFile = folder / FolderStore::kLockFileName;
    std::unique_ptr<FolderStore> store;
};

}  // namespace

TEST(FolderStore, AWriteAfterTheFileOrItsFolderWentLandsAtThePathWithTheLockHeldThere) {
    struct Case {
        const char* name;
        std::function<void(const ClaimedFolder&)> fault;
        const char* logged;
    };
    const Case cases[] = {
        {"file deleted", [](const ClaimedFolder& c) { fs::remove(c.file); }, "store.sqlite was deleted or moved"},
        {"file renamed", [](const ClaimedFolder& c) { fs::rename(c.file, c.temp.Path() / "moved.sqlite"); },
         "store.sqlite was deleted or moved"},
        {"folder removed", [](const ClaimedFolder& c) { fs::remove_all(c.temp.Path() / "BallIsles"); },
         "was removed while the game ran"},
        {"lock file deleted", [](const ClaimedFolder& c) { fs::remove(c.lockFile); }, "store.lock was deleted or moved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaimedFolder claimed;
        ASSERT_TRUE(claimed.store->SetString("k", "before"));
        c.fault(claimed);
        {
            LogCapture log;
            EXPECT_TRUE(claimed.store->SetString("k", "after"));
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        }
        EXPECT_EQ(claimed.Stored(claimed.file), "after");
        EXPECT_TRUE(claimed.store->Problem().empty());
        EXPECT_FALSE(claimed.LockFree());
        // Every later write goes there too.
        EXPECT_TRUE(claimed.store->SetString("k", "later"));
        EXPECT_EQ(claimed.Stored(claimed.file), "later");
    }
}

TEST(FolderStore, ARemovedFolderIsMadeAgainForThisUserOnly) {
    ClaimedFolder claimed;
    ASSERT_TRUE(claimed.store->SetString("k", "before"));
    fs::remove_all(claimed.temp.Path() / "BallIsles");
    LogCapture log;
    ASSERT_TRUE(claimed.store->SetString("k", "again"));
    for (const fs::path& made : {claimed.folder.parent_path(), claimed.folder}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
}

// The folder went and another copy of the game started on the path before this one wrote again: that copy's
// save is never written over, not even once it has let go of the lock, and its files stay as they are.
TEST(FolderStore, AnotherCopyThatTookThePathOverIsNeverWrittenOver) {
    ClaimedFolder claimed;
    ASSERT_TRUE(claimed.store->SetString("k", "mine"));
    fs::remove_all(claimed.temp.Path() / "BallIsles");

    fs::create_directories(claimed.folder);
    std::unique_ptr<InstanceLock> otherLock;
    ASSERT_EQ(InstanceLock::Take(claimed.lockFile.string(), otherLock), InstanceLock::Outcome::Held);
    auto other = std::make_unique<SqliteStore>(claimed.file.string());
    ASSERT_TRUE(other->SetString("k", "the other copy's"));

    {
        LogCapture log;
        EXPECT_FALSE(claimed.store->SetString("k", "mine, later"));
        EXPECT_TRUE(log.Contains("another copy of the game holds " + claimed.lockFile.string()));
    }
    EXPECT_EQ(claimed.store->Problem().Text(),
              "another copy of the game is playing on this save (" + claimed.file.string() + ")");
    EXPECT_TRUE(claimed.store->Read("k").failed());
    EXPECT_EQ(claimed.Stored(claimed.file), "the other copy's");

    otherLock.reset();
    LogCapture quiet;
    EXPECT_FALSE(claimed.store->SetString("k", "mine, once it let go"));
    EXPECT_FALSE(claimed.store->DeleteKey("k"));
    // Closing this store leaves the other copy's log in place: what it wrote since its last checkpoint stays.
    ASSERT_TRUE(other->SetString("k", "the other copy's, later"));
    claimed.store.reset();
    EXPECT_TRUE(fs::exists(claimed.file.string() + "-wal"));
    EXPECT_EQ(claimed.Stored(claimed.file), "the other copy's, later");
}
