#pragma once
#include <mutex>
#include <string>

#include "engine/store/KeyValueStore.h"

struct sqlite3;

namespace engine {

// Key-value store in one SQLite file: one table, WAL journal, synchronous commits, one transaction per
// write, so a write lands whole or not at all even when the process dies in the middle of it.
class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the file. A store that failed to open logs the reason and fails every operation.
    explicit SqliteStore(std::string path, int busyTimeoutMs = 1000);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }

    StoreRead Read(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

private:
    bool Exec(const char* sql);
    bool RunInTransaction(const char* what, const char* sql, std::string_view key, const std::string_view* value);
    // Logs a failed operation and gives the message; `rc` is SQLite's result code (SQLITE_OK: none).
    std::string Failure(const char* what, std::string_view key, int rc) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace engine
