/*
 * Identifies a file by asking the system for its device and inode; a path ending in a symbolic
 * link gives its target's.
 */
#include "engine/store/FileId.h"

#include <sys/stat.h>

namespace engine {

std::optional<FileId> FileId::At(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> FileId::Of(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

}  // namespace engine
