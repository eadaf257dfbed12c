#pragma once
#include <mutex>
#include <string>

#include "engine/store/KeyValueStore.h"

struct sqlite3;

namespace engine {

// Key-value store in one SQLite file: one table, WAL journal, synchronous commits, one transaction per
// write, so a write lands whole or not at all even when the process dies in the middle of it.
// The file is opened for reading and writing or not at all: one that SQLite could open only read-only counts
// as not opened. A store that is not open opens again at its next operation, and a failed write or delete
// closes it, so whatever blocked it (a lock, a full disk, a write-protected or moved file) stops mattering
// once it is gone. A file that is not a database or is damaged is never written to: it is set aside
// (UnreadableStoreFile, with an error line naming the kept file) and a new, empty store takes its place.
class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the file. A store that failed to open logs the reason and fails every operation until
    // an operation manages to open it.
    explicit SqliteStore(std::string path, int busyTimeoutMs = 1000);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool IsOpen() const;
    const std::string& Path() const { return path_; }

    StoreRead Read(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    StoreProblem Problem() const override;

private:
    // Opens the file unless it is open; false (logged, the problem noted) when it cannot be used.
    bool EnsureOpen();
    // One try at a connection that can read and write a sound file: SQLITE_OK with it in `db_`, or SQLite's
    // result code with the reason in *why (the connection closed).
    int TryOpen(std::string* why);
    void Close();
    bool RunInTransaction(const char* what, const char* sql, std::string_view key, const std::string_view* value);
    // Logs a failed operation, notes its problem and gives the message; `rc` is SQLite's result code.
    std::string Failure(const char* what, std::string_view key, int rc);
    void NoteProblem(int rc);

    std::string path_;
    int busyTimeoutMs_;
    sqlite3* db_ = nullptr;
    std::string openError_;  // why the last open failed
    StoreProblem problem_;
    mutable std::mutex mutex_;
};

}  // namespace engine
