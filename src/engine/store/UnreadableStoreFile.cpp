#include "engine/store/UnreadableStoreFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/clock/WallClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

// "20240101T093005Z"
std::string UtcStamp(std::int64_t utcTicks) {
    using namespace std::chrono;
    const sys_seconds at{seconds((utcTicks - kUnixEpochTicks) / kTicksPerSecond)};
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss time(at - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

bool Taken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

bool Move(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    if (error) *error = "cannot rename " + from + " to " + to + ": " + ec.message();
    return false;
}

}  // namespace

std::optional<std::string> UnreadableStoreFile::SetAside(const std::string& path, std::int64_t utcTicks,
                                                         std::string* error) {
    const std::string stem = path + ".unreadable-" + UtcStamp(utcTicks);
    std::string kept = stem;
    for (int n = 2;; ++n) {
        bool free = !Taken(kept);
        for (const char* suffix : kCompanions) free = free && !Taken(kept + suffix);
        if (free) break;
        kept = stem + "-" + std::to_string(n);
    }
    for (const char* suffix : kCompanions)
        if (Taken(path + suffix) && !Move(path + suffix, kept + suffix, error)) return std::nullopt;
    if (!Move(path, kept, error)) return std::nullopt;
    return kept;
}

}  // namespace engine
