#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "engine/store/UnreadableStoreFile.h"

namespace engine {
namespace {

// Prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    bool BindText(int index, std::string_view text) {
        return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    bool BindBlob(int index, std::string_view bytes) {
        // A zero-length blob still needs a non-null pointer, or SQLite stores NULL.
        static const char empty = 0;
        const void* data = bytes.empty() ? &empty : bytes.data();
        return sqlite3_bind_blob(stmt_, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)";
constexpr const char* kSelect = "SELECT value FROM kv WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";

bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// What a result code of SQLite means for the player.
const char* PlainReason(int rc) {
    if (rc == SQLITE_READONLY_DBMOVED) return "the file was moved or deleted";
    switch (rc & 0xff) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY: return "the file is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "the file is in use by another program";
        case SQLITE_PERM:
        case SQLITE_AUTH: return "access to the file is denied";
        case SQLITE_CANTOPEN: return "the file cannot be opened";
        case SQLITE_IOERR: return "the disk cannot be read or written";
        case SQLITE_NOMEM: return "the device is out of memory";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return "the file is damaged";
        default: return "the file cannot be used";
    }
}

std::string Reason(sqlite3* db, int rc) {
    std::string reason = sqlite3_errmsg(db);
    const std::string kind = sqlite3_errstr(rc);
    if ((rc & 0xff) != SQLITE_ERROR && kind != reason) reason += " (" + kind + ")";
    return reason;
}

int Exec(sqlite3* db, const char* sql, std::string* why) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) *why = std::string(sql) + ": " + Reason(db, rc);
    return rc;
}

// SQLITE_OK when SQLite finds the file sound; SQLITE_CORRUPT with its first finding when not.
int QuickCheck(sqlite3* db, std::string* why) {
    Statement st(db, "PRAGMA quick_check(1)");
    if (!st.Ok()) {
        const int rc = sqlite3_extended_errcode(db);
        *why = "quick check: " + Reason(db, rc);
        return rc;
    }
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) {
        *why = "quick check: " + Reason(db, rc);
        return rc;
    }
    const auto* finding = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    std::string text = finding ? finding : "";
    if (text == "ok") return SQLITE_OK;
    std::replace(text.begin(), text.end(), '\n', ' ');  // one log line
    *why = "quick check: " + text;
    return SQLITE_CORRUPT;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, int busyTimeoutMs) : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {
    std::lock_guard lock(mutex_);
    EnsureOpen(ReadWaitMs());
}

SqliteStore::~SqliteStore() { Close(); }

bool SqliteStore::IsOpen() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

int SqliteStore::ReadWaitMs() const { return std::min(busyTimeoutMs_, kReadWaitMs); }

int SqliteStore::TryOpen(int waitMs, std::string* why) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path_.c_str(), &db, flags, nullptr);
    auto fail = [&](int code, std::string reason) {
        *why = std::move(reason);
        // A connection that is given up never writes: not even the checkpoint of the log at closing.
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
        return code;
    };
    if (rc != SQLITE_OK) return fail(rc, db ? Reason(db, rc) : "out of memory");
    // The file just opened, as its path names it: the path is asked again before each write.
    const std::optional<FileId> opened = FileId::At(path_);
    if (!opened) return fail(SQLITE_CANTOPEN, "the file vanished as it was opened");
    sqlite3_extended_result_codes(db, 1);
    // Asked before anything is read: a read through a read-only connection leaves -wal and -shm files
    // behind that stay write-protected after the file itself is writable again.
    if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "it can be opened only read-only");
    sqlite3_busy_timeout(db, waitMs);
    // Checked before anything writes to it. WAL keeps the last committed state readable whatever happens to
    // a write in progress; FULL syncs the log at every commit so a finished write survives the process.
    std::string reason;
    if ((rc = QuickCheck(db, &reason)) != SQLITE_OK) return fail(rc, std::move(reason));
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable})
        if ((rc = Exec(db, sql, &reason)) != SQLITE_OK) return fail(rc, std::move(reason));
    db_ = db;
    openFile_ = opened;
    return SQLITE_OK;
}

bool SqliteStore::EnsureOpen(int waitMs) {
    if (db_) {
        sqlite3_busy_timeout(db_, waitMs);
        return true;
    }
    std::string why;
    int rc = TryOpen(waitMs, &why);
    if (IsDamage(rc)) {
        std::string error;
        if (const auto kept = UnreadableStoreFile::SetAside(path_, WallClock::Current().UtcNowTicks(), &error)) {
            Log::Error("store: " + path_ + " cannot be read (" + why + "); it is kept as " + *kept +
                       " and a new store is started");
            rc = TryOpen(waitMs, &why);
        } else {
            why += "; it cannot be set aside: " + error;
        }
    }
    if (rc == SQLITE_OK) return true;
    openError_ = "cannot open " + path_ + ": " + why;
    Log::Error("store: " + openError_);
    NoteProblem(rc);
    return false;
}

void SqliteStore::Close() {
    sqlite3_close(db_);
    db_ = nullptr;
    openFile_.reset();
}

bool SqliteStore::NamesOpenFile() const {
    std::lock_guard lock(mutex_);
    if (!db_) return true;
    return openFile_ && openFile_ == FileId::At(path_);
}

void SqliteStore::NoteProblem(int rc) { SetProblem(StoreProblem{PlainReason(rc), path_}); }

void SqliteStore::SetProblem(StoreProblem problem) {
    std::lock_guard lock(problemMutex_);
    problem_ = std::move(problem);
}

StoreProblem SqliteStore::Problem() const {
    std::lock_guard lock(problemMutex_);
    return problem_;
}

std::string SqliteStore::Failure(const char* what, std::string_view key, int rc) {
    const std::string message =
        std::string(what) + " of key " + std::string(key) + " failed in " + path_ + ": " + Reason(db_, rc);
    Log::Error("store: " + message);
    NoteProblem(rc);
    return message;
}

StoreRead SqliteStore::Read(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!EnsureOpen(ReadWaitMs())) return StoreRead::Failed("read of key " + std::string(key) + " failed: " + openError_);
    Statement st(db_, kSelect);
    if (!st.Ok()) return StoreRead::Failed(Failure("read", key, sqlite3_extended_errcode(db_)));
    if (!st.BindText(1, key)) return StoreRead::Failed(Failure("read", key, sqlite3_extended_errcode(db_)));
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) {
        SetProblem({});
        return StoreRead::Missing();
    }
    if (rc != SQLITE_ROW) return StoreRead::Failed(Failure("read", key, rc));
    const void* data = sqlite3_column_blob(st.get(), 0);
    const int size = sqlite3_column_bytes(st.get(), 0);
    // A null pointer is an empty value, unless SQLite ran out of memory making it.
    if (!data && (size > 0 || sqlite3_errcode(db_) == SQLITE_NOMEM))
        return StoreRead::Failed(Failure("read", key, SQLITE_NOMEM));
    SetProblem({});
    return StoreRead::Found(data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string());
}

bool SqliteStore::RunInTransaction(const char* what, const char* sql, std::string_view key,
                                   const std::string_view* value) {
    if (!EnsureOpen(busyTimeoutMs_)) return false;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        Statement st(db_, sql);
        if (!st.Ok() || !st.BindText(1, key) || (value && !st.BindBlob(2, *value)))
            rc = sqlite3_errcode(db_) == SQLITE_OK ? SQLITE_ERROR : sqlite3_extended_errcode(db_);
        else if (const int step = sqlite3_step(st.get()); step != SQLITE_DONE)
            rc = step;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Failure(what, key, rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The next operation opens the file again: a connection that failed a write may stay unable to write
        // after the cause has gone (a file moved away, a device that came back).
        Close();
        return false;
    }
    SetProblem({});
    return true;
}

bool SqliteStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    return RunInTransaction("write", kUpsert, key, &value);
}

bool SqliteStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    return RunInTransaction("delete", kDelete, key, nullptr);
}

}  // namespace engine
