#pragma once
#include <memory>
#include <string>

namespace engine {

// An advisory lock on a file (created when missing), held while the object lives and released by the system
// when the process ends however it ends: one process at a time holds it.
class InstanceLock {
public:
    enum class Outcome { Held, HeldElsewhere, Failed };

    // Takes the lock without waiting. Held: `lock` holds it. HeldElsewhere: another process (or another
    // lock object of this one) holds it. Failed: the file could not be opened or locked; `error` says why.
    static Outcome Take(const std::string& path, std::unique_ptr<InstanceLock>& lock, std::string* error = nullptr);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    const std::string& Path() const { return path_; }
    // Whether the path still names the locked file (the same device and inode): false once it was deleted or
    // renamed, or its folder removed, when another process could lock a new file at the path.
    bool NamesHeldFile() const;

private:
    InstanceLock(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}

    std::string path_;
    int fd_ = -1;
};

}  // namespace engine
