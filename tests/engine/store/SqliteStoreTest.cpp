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
        EXPECT_FALSE(store.HasKey(c.name));
        EXPECT_TRUE(store.SetString(c.name, c.value));
        EXPECT_TRUE(store.HasKey(c.name));
        auto read = store.GetString(c.name);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.value);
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
        EXPECT_FALSE(store.GetString("gone").has_value());
    }
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetString("k").value_or(""), "second");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(Pragma(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Pragma(path, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "1");
}

TEST(SqliteStore, WriteFailsWhileAnotherWriterHoldsTheFile) {
    TestFolder folder;
    const std::string path = folder.File("kv.sqlite");
    SqliteStore store(path, /*busyTimeoutMs=*/0);
    ASSERT_TRUE(store.SetString("k", "kept"));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store.SetString("k", "lost"));
        EXPECT_FALSE(store.DeleteKey("k"));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("write of key k failed"));
    }
    EXPECT_EQ(store.GetString("k").value_or(""), "kept");  // readers are not blocked in WAL mode
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.SetString("k", "after"));
    EXPECT_EQ(store.GetString("k").value_or(""), "after");
}

TEST(SqliteStore, UnopenableFileFailsEveryOperationWithALogLine) {
    TestFolder folder;
    LogCapture log;
    SqliteStore store(folder.File("no/such/folder/kv.sqlite"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_FALSE(store.GetString("k").has_value());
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
