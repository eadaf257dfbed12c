#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/store/DeviceStore.h"
#include "engine/store/TestFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;
using engine::StoreRead;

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
    explicit StoreAndOther(const char* sql) : store(folder.File("kv.sqlite"), /*busyTimeoutMs=*/0) {
        EXPECT_TRUE(store.SetString("k", "kept"));
        EXPECT_EQ(sqlite3_open(folder.File("kv.sqlite").c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    }
    ~StoreAndOther() { sqlite3_close(other); }

    TestFolder folder;
    SqliteStore store;
    sqlite3* other = nullptr;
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
    const Case cases[] = {
        {"empty", ""},
        {"plain", "{\"coin\":1}"},
        {"invalid utf-8", std::string("\xff\xfe\xc3(", 4)},
        {"embedded nul", std::string("a\0b\0", 4)},
        {"large", std::string(3 << 20, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store.Read(c.name).status, StoreRead::Status::Missing);
        EXPECT_TRUE(store.SetString(c.name, c.value));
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
        EXPECT_TRUE(store.DeleteKey("never there"));
        EXPECT_EQ(store.Read("gone").status, StoreRead::Status::Missing);
    }
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.Read("k").Value().value_or(""), "second");
    EXPECT_EQ(reopened.Read("gone").status, StoreRead::Status::Missing);
    EXPECT_EQ(Pragma(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Pragma(path, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "1");
}

TEST(SqliteStore, WriteFailsWhileAnotherWriterHoldsTheFile) {
    StoreAndOther files("BEGIN EXCLUSIVE");
    SqliteStore& store = files.store;
    {
        LogCapture log;
        EXPECT_FALSE(store.SetString("k", "lost"));
        EXPECT_FALSE(store.DeleteKey("k"));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("write of key k failed"));
    }
    EXPECT_EQ(store.Read("k").Value().value_or(""), "kept");  // readers are not blocked in WAL mode
    sqlite3_exec(files.other, "ROLLBACK", nullptr, nullptr, nullptr);

    EXPECT_TRUE(store.SetString("k", "after"));
    EXPECT_EQ(store.Read("k").Value().value_or(""), "after");
}

// A read the store could not make (here a failed statement) is a failure with its reason, never "no value".
TEST(SqliteStore, ReadsThatFailAreFailuresNotMissingValues) {
    StoreAndOther files("DROP TABLE kv");
    SqliteStore& store = files.store;
    LogCapture log;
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
    SqliteStore store(folder.File("no/such/folder/kv.sqlite"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.Read("k").status, StoreRead::Status::Failed);
    EXPECT_FALSE(store.SetString("k", "v"));
    EXPECT_FALSE(store.DeleteKey("k"));
    EXPECT_GE(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("cannot open"));
}

TEST(DeviceStore, OpensItsFileInTheFolderSet) {
    TestFolder folder;
    engine::DeviceStore::SetFolder((folder.Path() / "nested").string());
    auto store = engine::DeviceStore::Get();
    ASSERT_TRUE(store->SetString("k", "v"));
    EXPECT_EQ(engine::DeviceStore::Get(), store);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "nested" / engine::DeviceStore::kFileName));
    engine::DeviceStore::SetFolder("");
    store.reset();
}
