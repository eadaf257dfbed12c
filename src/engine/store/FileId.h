#pragma once
#include <sys/types.h>

#include <optional>
#include <string>

namespace engine {

// Which file a path or an open descriptor stands for (its device and inode): a path that no longer gives the
// same one was deleted, renamed or replaced.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;

    // Empty when nothing is there (or it cannot be asked).
    static std::optional<FileId> At(const std::string& path);
    static std::optional<FileId> Of(int fd);
};

}  // namespace engine
