#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "engine/store/FileId.h"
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
// Writes wait up to the busy timeout for another program's lock on the file. Reads, and the opening the
// constructor does, wait kReadWaitMs at most: they are made on the frame loop, which must not stall while
// another program holds the file; a read that is refused fails, to be tried again.
class SqliteStore final : public KeyValueStore {
public:
    static constexpr int kReadWaitMs = 5;

    // Opens or creates the file. A store that failed to open logs the reason and fails every operation until
    // an operation manages to open it.
    explicit SqliteStore(std::string path, int busyTimeoutMs = 1000);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool IsOpen() const;
    const std::string& Path() const { return path_; }
    // Whether the path still names the file that is open (the same device and inode): false once the file
    // was deleted or renamed, or its folder removed, while open; true while none is open (the next operation
    // opens whatever the path names).
    bool NamesOpenFile() const;

    StoreRead Read(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    // Never waits for an operation under way.
    StoreProblem Problem() const override;

private:
    // Opens the file unless it is open, and sets how long the operation that follows waits for another
    // program's lock; false (logged, the problem noted) when it cannot be used.
    bool EnsureOpen(int waitMs);
    // One try at a connection that can read and write a sound file: SQLITE_OK with it in `db_`, or SQLite's
    // result code with the reason in *why (the connection closed).
    int TryOpen(int waitMs, std::string* why);
    int ReadWaitMs() const;
    void Close();
    bool RunInTransaction(const char* what, const char* sql, std::string_view key, const std::string_view* value);
    // Logs a failed operation, notes its problem and gives the message; `rc` is SQLite's result code.
    std::string Failure(const char* what, std::string_view key, int rc);
    void NoteProblem(int rc);
    void SetProblem(StoreProblem problem);

    std::string path_;
    int busyTimeoutMs_;
    sqlite3* db_ = nullptr;
    std::optional<FileId> openFile_;  // the file `db_` has open, as the path named it at the opening
    std::string openError_;  // why the last open failed
    mutable std::mutex mutex_;  // held through each operation
    StoreProblem problem_;
    mutable std::mutex problemMutex_;
};

}  // namespace engine
