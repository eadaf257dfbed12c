/*
 * Gives a store file and its two companion files one new shared name in the same folder by
 * renaming them, never by copying. The name is settled for all three before the first rename, and
 * the first rename that fails ends the work.
 */
#include "engine/store/UnreadableStoreFile.h"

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
    const CivilTime t = CivilFromTicks(utcTicks);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld%02d%02dT%02d%02d%02dZ", static_cast<long long>(t.year), t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

// Looks at the entry itself, so a link whose target is gone still counts as taken, as does a path
// whose status cannot be read.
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
    // Goes last, so a nullopt from any step means the main file still stands at `path`.
    if (!Move(path, kept, error)) return std::nullopt;
    return kept;
}

}  // namespace engine
