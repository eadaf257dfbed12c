#include "engine/store/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/store/FileId.h"

namespace engine {

InstanceLock::Outcome InstanceLock::Take(const std::string& path, std::unique_ptr<InstanceLock>& lock,
                                         std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + " " + path + ": " + std::strerror(errno);
        return Outcome::Failed;
    };
    // Read access is enough for the lock, so a lock file that a read-only folder already holds still works.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot open the lock file");
    // Each open file takes its own lock, so a second lock object of this process is refused too.
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int why = errno;
        ::close(fd);
        errno = why;
        if (why == EWOULDBLOCK) {
            if (error) *error = path + " is locked by another process";
            return Outcome::HeldElsewhere;
        }
        return fail("cannot lock");
    }
    lock.reset(new InstanceLock(path, fd));
    return Outcome::Held;
}

bool InstanceLock::NamesHeldFile() const {
    const std::optional<FileId> held = FileId::Of(fd_);
    return held && held == FileId::At(path_);
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

}  // namespace engine
