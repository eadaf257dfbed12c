/*
 * Runs the SQLite key-value store against real files in a temporary folder and tells apart three
 * outcomes of a read: found, missing and failed. The faults come from outside the store: a second
 * connection that locks the file or drops its table, bytes written over it, a read-only mode or a
 * cap on file size. Several tests store a value, apply a fault, check the reported reason, remove
 * the cause and go on with the same store object, which has to reopen by itself. A log capture
 * must be alive while the failing calls run, or its counts miss them.
 */
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "engine/store/DeviceStore.h"
#include "engine/store/OrdinaryUser.h"
#include "engine/store/StoreFaults.h"
#include "engine/store/TestFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;
using engine::StoreRead;
namespace fs = std::filesystem;

namespace {

std::string Pragma(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::string out;
    if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// A store with one value in a temporary file, and a second connection to the file that has run `sql`.
struct StoreAndOther {
    // With a busy timeout of zero, an operation that meets a lock fails at once instead of waiting
    // for it.
    explicit StoreAndOther(const char* sql) : store(folder.File("kv.sqlite"), /*busyTimeoutMs=*/0) {
        // This write has to come before the other connection exists: it puts the table and the row
        // in place, and a lock taken first would make it fail.
        EXPECT_TRUE(store.SetString("k", "kept"));
        other = std::make_unique<OtherConnection>(folder.File("kv.sqlite"), sql);
    }

    // Members are destroyed in reverse order, so the other connection and the store close before
    // the folder is deleted. The folder also has to come first because the store's path is built
    // from it.
    TestFolder folder;
    SqliteStore store;
    std::unique_ptr<OtherConnection> other;
};

}  // namespace

TEST(SqliteStore, ValuesRoundTripByteForByte) {
    TestFolder folder;
    SqliteStore store(folder.File("kv.sqlite"));
    ASSERT_TRUE(store.IsOpen());

    struct Case {
        const char* name;
        std::string value;
    };
    // The two strings built with an explicit length of 4 keep bytes that a plain C string would
    // lose: "a\0b\0" without the length would end after the "a". The large value is 3 << 20, or
    // 3,145,728 bytes.
    const Case cases[] = {
        {"empty", ""},
        {"plain", "{\"coin\":1}"},
        {"invalid utf-8", std::string("\xff\xfe\xc3(", 4)},
        {"embedded nul", std::string("a\0b\0", 4)},
        {"large", std::string(3 << 20, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses its own name as the key, so this shows that the key is absent and that
        // the value found later came from this write.
        EXPECT_EQ(store.Read(c.name).status, StoreRead::Status::Missing);
        EXPECT_TRUE(store.SetString(c.name, c.value));
        // The status is asserted before the value is compared, because an empty value has to count
        // as found and comparing values alone could not tell it from a missing key.
        const StoreRead read = store.Read(c.name);
        ASSERT_EQ(read.status, StoreRead::Status::Found);
        EXPECT_EQ(read.value, c.value);
    }
}

TEST(SqliteStore, OverwriteDeleteAndReopen) {
    TestFolder folder;
    const std::string path = folder.File("kv.sqlite");
    {
        SqliteStore store(path);
        EXPECT_TRUE(store.SetString("k", "first"));
        EXPECT_TRUE(store.SetString("k", "second"));
        EXPECT_TRUE(store.SetString("gone", "x"));
        EXPECT_TRUE(store.DeleteKey("gone"));
        // Deleting a key that was never stored counts as success; false is kept for a deletion
        // that could not be made.
        EXPECT_TRUE(store.DeleteKey("never there"));
        EXPECT_EQ(store.Read("gone").status, StoreRead::Status::Missing);
    }
    // The first store is closed by the end of its block, so what is read here comes from the file
    // and not from state held in memory.
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.Read("k").Value().value_or(""), "second");
    EXPECT_EQ(reopened.Read("gone").status, StoreRead::Status::Missing);
    // SQLite records WAL mode in the database file, so a separate connection that never asked for
    // it sees it too.
    EXPECT_EQ(Pragma(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Pragma(path, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "1");
}

TEST(SqliteStore, WriteFailsWhileAnotherWriterHoldsTheFile) {
    StoreAndOther files(OtherConnection::kWriting);
    SqliteStore& store = files.store;
    {
        LogCapture log;
        EXPECT_FALSE(store.SetString("k", "lost"));
        // The key exists here, so false can only mean that the deletion was refused. Together with
        // the failed write it accounts for the two error lines counted below.
        EXPECT_FALSE(store.DeleteKey("k"));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("write of key k failed"));
    }
    EXPECT_EQ(store.Read("k").Value().value_or(""), "kept");  // readers are not blocked in WAL mode
    // Closing the other connection rolls back its open transaction and so gives up the write lock.
    files.other->Release();

    EXPECT_TRUE(store.SetString("k", "after"));
    EXPECT_EQ(store.Read("k").Value().value_or(""), "after");
}

// A read the store could not make (here a failed statement) is a failure with its reason, never "no value".
TEST(SqliteStore, ReadsThatFailAreFailuresNotMissingValues) {
    // The table is dropped through the other connection after the store has opened, so the store
    // meets the loss only when it runs its statement.
    StoreAndOther files("DROP TABLE kv");
    SqliteStore& store = files.store;
    LogCapture log;
    // One key was stored and the other never was. Both have to give the same failure, since
    // without the table the store cannot know which of them exists.
    for (const char* key : {"k", "never there"}) {
        SCOPED_TRACE(key);
        const StoreRead read = store.Read(key);
        EXPECT_EQ(read.status, StoreRead::Status::Failed);
        EXPECT_FALSE(read.Value().has_value());
        EXPECT_NE(read.error.find("no such table"), std::string::npos) << read.error;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(SqliteStore, UnopenableFileFailsEveryOperationWithALogLine) {
    TestFolder folder;
    LogCapture log;
    // SQLite creates a missing database file but not the folders above it, so this open cannot
    // succeed.
    SqliteStore store(folder.File("no/such/folder/kv.sqlite"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.Read("k").status, StoreRead::Status::Failed);
    EXPECT_FALSE(store.SetString("k", "v"));
    EXPECT_FALSE(store.DeleteKey("k"));
    // Three operations fail and each owes a line. The check is a lower bound, so further lines,
    // such as one from opening, do no harm.
    EXPECT_GE(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("cannot open"));
}

// A file that is not a database or is damaged is never written to: it is kept byte for byte beside its place,
// its log with it, under the first free name, and a new store starts in its place.
TEST(SqliteStore, UnreadableFilesAreKeptAsideAndANewStoreStarts) {
    // A fixed clock makes the time stamp in the kept file's name predictable: 2024-01-02 03:04:05
    // becomes 20240102T030405Z.
    engine::WallClock::Install(std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2024, 1, 2, 3, 4, 5)));
    TestFolder folder;
    const std::string path = folder.File("kv.sqlite");
    {
        SqliteStore store(path);
        ASSERT_TRUE(store.SetString("k", std::string(20000, 'v')));  // several pages
    }
    const std::string sound = Bytes(path);
    // The damage below needs a file with more than one page: 20,000 bytes of value do not fit in
    // four pages of 4096, which make 16,384 bytes.
    ASSERT_GE(sound.size(), 4u * 4096u);
    // The fixed seed gives the same random bytes on every run, so a failing case can be repeated.
    std::mt19937 rng(19);
    auto randomBytes = [&](std::size_t n) {
        std::string r(n, '\0');
        for (char& c : r) c = static_cast<char>(rng());
        return r;
    };
    struct Case {
        const char* name;
        std::string file;
        std::string log;  // a -wal file beside it, when not empty
    };
    std::string malformed = sound;
    // Bytes 4096 to 8191 are the second page. The first page, with the SQLite header, stays
    // intact, so the file still looks like a database and the damage lies deeper.
    malformed.replace(4096, 4096, std::string(4096, '\x55'));  // the table's page
    const Case cases[] = {
        {"zeroed", std::string(sound.size(), '\0'), ""},
        {"truncated", sound.substr(0, sound.size() / 2), ""},
        {"random", randomBytes(sound.size()), ""},
        {"malformed", malformed, ""},
        {"not a database, with a log", "a text file\n", randomBytes(5000)},
    };
    const std::string stem = path + ".unreadable-20240102T030405Z";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.file);
        if (!c.log.empty()) WriteBytes(path + "-wal", c.log);
        LogCapture log;
        // The kept files of earlier cases stay in the folder, so each case needs the next free
        // name. The first case gets the bare stem; in the second, n is already 2 when the suffix
        // is built, giving "-2", and the fifth ends in "-5".
        const std::string kept = n++ == 0 ? stem : stem + "-" + std::to_string(n);
        {
            // The block closes the new store before the files are compared and before the next
            // case overwrites the path.
            SqliteStore store(path, 0);
            ASSERT_TRUE(store.IsOpen());
            // Nothing is salvaged from the damaged file: even where the old value might still be
            // partly there, the new store starts empty.
            EXPECT_EQ(store.Read("k").status, StoreRead::Status::Missing);
            EXPECT_TRUE(store.SetString("k", "new"));
            EXPECT_TRUE(store.Problem().empty());
        }
        // Reading a file that does not exist also gives an empty string, which is why the next
        // comparison holds for the cases without a log.
        EXPECT_EQ(Bytes(kept), c.file);
        EXPECT_EQ(Bytes(kept + "-wal"), c.log);  // none, or the empty log that the check opened
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("it is kept as " + kept + " and a new store is started"));
        EXPECT_EQ(SqliteStore(path).Read("k").Value().value_or(""), "new");
    }
    engine::WallClock::Install(nullptr);
}

// SQLite opens a write-protected file read-only without a word: that is no store to play on. It is tried
// again at each operation, and works once the file is writable.
TEST(SqliteStore, AFileThatOpensOnlyReadOnlyCountsAsNotOpenUntilItIsWritable) {
    TestFolder folder;
    const std::string path = folder.File("kv.sqlite");
    {
        SqliteStore store(path);
        ASSERT_TRUE(store.SetString("k", "kept"));
    }
    // The folder is writable and only the file is not, so side files could be created here. That
    // gives the checks for -wal and -shm below their meaning.
    OrdinaryUser::Give(folder.Path(), 0777);
    OrdinaryUser::Give(path, 0444);
    OrdinaryUser user;
    LogCapture log;
    SqliteStore store(path, 0);
    EXPECT_FALSE(store.IsOpen());
    // The second round shows that a failed attempt to reopen does not change the outcome of the
    // next one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(store.Read("k").failed());
        EXPECT_FALSE(store.SetString("k", "lost"));
    }
    EXPECT_EQ(store.Problem().Text(), "the file is read-only (" + path + ")");
    EXPECT_TRUE(log.Contains("read-only"));
    // Nothing was left beside it that would stay write-protected.
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));

    // Only the file's mode changes; the same store object has to notice it at its next operation.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(store.Read("k").Value().value_or(""), "kept");
    EXPECT_TRUE(store.SetString("k", "after"));
    EXPECT_TRUE(store.Problem().empty());
}

TEST(SqliteStore, AFileLockedByAnotherProgramOpensOnceTheLockIsReleased) {
    TestFolder folder;
    const std::string path = folder.File("kv.sqlite");
    {
        SqliteStore store(path);
        ASSERT_TRUE(store.SetString("k", "kept"));
    }
    // The first store is closed by now, since this connection needs the whole file to itself and
    // could not lock it otherwise.
    OtherConnection other(path, OtherConnection::kWholeFile);
    LogCapture log;
    SqliteStore store(path, 0);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(store.Read("k").failed());
    EXPECT_EQ(store.Problem().Text(), "the file is in use by another program (" + path + ")");
    other.Release();
    // This read is what reopens the store, so IsOpen is checked after it and not straight after
    // the release.
    EXPECT_EQ(store.Read("k").Value().value_or(""), "kept");
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.Problem().empty());
}

// A failed write closes the store; the next operation opens it again, and writing works once the cause is gone.
TEST(SqliteStore, AFailedWriteOpensTheStoreAgainAndTheNextWriteLands) {
    struct Case {
        const char* name;
        // Applies the fault and returns the function that lifts it. The returned closure shares
        // ownership of the fault object, which keeps the fault in force until the remedy runs and
        // lets std::function copy the closure.
        std::function<std::function<void()>(const std::string& path)> fault;  // gives the remedy
        const char* reason;
    };
    const Case cases[] = {
        {"another program holds the file",
         [](const std::string& path) {
             auto other = std::make_shared<OtherConnection>(path, OtherConnection::kWriting);
             return [other] { other->Release(); };
         },
         "the file is in use by another program"},
        {"the file may grow no further",
         [](const std::string&) {
             auto full = std::make_shared<NoRoomToGrow>();
             return [full] { full->Release(); };
         },
         "the disk cannot be read or written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const std::string path = folder.File("kv.sqlite");
        SqliteStore store(path, 0);
        ASSERT_TRUE(store.SetString("k", "kept"));
        // The value is 100,000 bytes, far above the 8192-byte limit that the second case sets, so
        // the write cannot fit while that limit holds.
        const std::string value(100000, 'n');
        // The fault starts only after the store has opened and written once, so it strikes a
        // working store.
        std::function<void()> remedy = c.fault(path);
        {
            LogCapture log;
            EXPECT_FALSE(store.SetString("k", value));
            EXPECT_FALSE(store.IsOpen());
            EXPECT_EQ(store.Problem().Text(), std::string(c.reason) + " (" + path + ")");
        }
        remedy();
        EXPECT_TRUE(store.SetString("k", value));
        EXPECT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.Problem().empty());
        // A second store reads the value while the first is still open, which shows that it
        // reached the file.
        EXPECT_EQ(SqliteStore(path).Read("k").Value().value_or(""), value);
    }
}

TEST(DeviceStore, OpensItsFileInTheFolderSet) {
    TestFolder folder;
    // The test does not create "nested", so opening the store has to make the folder as well.
    engine::DeviceStore::SetFolder((folder.Path() / "nested").string());
    auto store = engine::DeviceStore::Get();
    ASSERT_TRUE(store->SetString("k", "v"));
    // A second Get returns the same object, so callers share one store as long as the folder is
    // not changed.
    EXPECT_EQ(engine::DeviceStore::Get(), store);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "nested" / engine::DeviceStore::kFileName));
    engine::DeviceStore::SetFolder("");
    store.reset();
}
