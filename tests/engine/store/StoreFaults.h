#pragma once
// Faults of a real store file, as another program, a full disk or a damaged file cause them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Another program's connection that has run `sql` and holds what it locked until it is released.
class OtherConnection {
public:
    // Holds the whole file: not even a new connection can read it.
    static constexpr const char* kWholeFile = "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE";
    // Holds the right to write.
    static constexpr const char* kWriting = "BEGIN EXCLUSIVE";

    OtherConnection(const std::string& path, const char* sql) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~OtherConnection() { Release(); }
    void Release() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

// Files may grow no further than they are, as on a full disk (writes fail instead of raising SIGXFSZ).
class NoRoomToGrow {
public:
    NoRoomToGrow() {
        previousSignal_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit tight = previous_;
        tight.rlim_cur = 8192;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    }
    ~NoRoomToGrow() { Release(); }
    void Release() {
        if (released_) return;
        released_ = true;
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    sighandler_t previousSignal_ = SIG_DFL;
    bool released_ = false;
};

