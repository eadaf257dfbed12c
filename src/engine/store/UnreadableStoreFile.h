#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Moves a store file that cannot be read out of the way, with its -wal and -shm files, so that nothing
// writes over it: it is kept beside its place under the first free name of
// "<file>.unreadable-<UTC date and time>" ("store.sqlite.unreadable-20240101T093005Z", then "...Z-2", ...).
class UnreadableStoreFile {
public:
    // The name the file is now kept under; nullopt, with the reason in *error, when it could not be moved.
    // The -wal and -shm files move first, so a log never stays behind to be read into a new file.
    static std::optional<std::string> SetAside(const std::string& path, std::int64_t utcTicks, std::string* error);
};

}  // namespace engine
