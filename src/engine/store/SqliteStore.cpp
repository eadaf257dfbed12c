#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include "engine/log/Log.h"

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

}  // namespace

SqliteStore::SqliteStore(std::string path, int busyTimeoutMs) : path_(std::move(path)) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        Log::Error("store: cannot open " + path_ + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // WAL keeps the last committed state readable whatever happens to a write in progress; FULL syncs
    // the log at every commit so a finished write survives the process.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") || !Exec(kCreateTable)) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

bool SqliteStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::Error("store: " + std::string(sql) + " failed in " + path_ + ": " +
               (message ? message : sqlite3_errmsg(db_)));
    sqlite3_free(message);
    return false;
}

std::string SqliteStore::Failure(const char* what, std::string_view key, int rc) const {
    std::string reason = db_ ? sqlite3_errmsg(db_) : "store not open";
    if (db_ && rc != SQLITE_OK && rc != SQLITE_ERROR) reason += std::string(" (") + sqlite3_errstr(rc) + ")";
    const std::string message = std::string(what) + " of key " + std::string(key) + " failed in " + path_ + ": " + reason;
    Log::Error("store: " + message);
    return message;
}

StoreRead SqliteStore::Read(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!db_) return StoreRead::Failed(Failure("read", key, SQLITE_OK));
    Statement st(db_, kSelect);
    if (!st.Ok()) return StoreRead::Failed(Failure("read", key, sqlite3_errcode(db_)));
    if (!st.BindText(1, key)) return StoreRead::Failed(Failure("read", key, sqlite3_errcode(db_)));
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) return StoreRead::Missing();
    if (rc != SQLITE_ROW) return StoreRead::Failed(Failure("read", key, rc));
    const void* data = sqlite3_column_blob(st.get(), 0);
    const int size = sqlite3_column_bytes(st.get(), 0);
    // A null pointer is an empty value, unless SQLite ran out of memory making it.
    if (!data && (size > 0 || sqlite3_errcode(db_) == SQLITE_NOMEM))
        return StoreRead::Failed(Failure("read", key, SQLITE_NOMEM));
    return StoreRead::Found(data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string());
}

bool SqliteStore::RunInTransaction(const char* what, const char* sql, std::string_view key,
                                   const std::string_view* value) {
    if (!db_) {
        Failure(what, key, SQLITE_OK);
        return false;
    }
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        Statement st(db_, sql);
        if (!st.Ok() || !st.BindText(1, key) || (value && !st.BindBlob(2, *value)))
            rc = sqlite3_errcode(db_) == SQLITE_OK ? SQLITE_ERROR : sqlite3_errcode(db_);
        else if (const int step = sqlite3_step(st.get()); step != SQLITE_DONE)
            rc = step;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Failure(what, key, rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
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
