#include "engine/store/FolderStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Makes the folder and every missing one above it, for this user only (as the system makes the app's data
// folder); false with the reason when it cannot.
bool MakeFolder(const std::string& folder, std::string* error) {
    fs::path made;
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = "cannot make " + made.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

}  // namespace

FolderStore::FolderStore(std::string folder, std::unique_ptr<InstanceLock> lock, int busyTimeoutMs)
    : folder_(std::move(folder)),
      file_((fs::path(folder_) / kFileName).string()),
      lockFile_((fs::path(folder_) / kLockFileName).string()),
      busyTimeoutMs_(busyTimeoutMs),
      claimed_(lock != nullptr),
      lock_(std::move(lock)) {}

bool FolderStore::InPlace() const {
    return IsFolder(folder_) && (!claimed_ || lock_->NamesHeldFile()) && (!store_ || store_->NamesOpenFile());
}

SqliteStore& FolderStore::Store() {
    if (!store_) ReplaceStore(std::make_shared<SqliteStore>(file_, busyTimeoutMs_));
    return *store_;
}

void FolderStore::ReplaceStore(std::shared_ptr<SqliteStore> store) {
    std::shared_ptr<SqliteStore> old;  // closed after the lock is let go
    {
        std::lock_guard lock(stateMutex_);
        old = std::exchange(store_, std::move(store));
    }
}

void FolderStore::SetProblem(StoreProblem problem) {
    std::lock_guard lock(stateMutex_);
    problem_ = std::move(problem);
}

bool FolderStore::Follow() {
    if (givenUp_) return false;
    if (InPlace()) return true;
    const bool folderThere = IsFolder(folder_);
    const bool lockHere = !claimed_ || lock_->NamesHeldFile();
    const bool storeHere = folderThere && (!store_ || store_->NamesOpenFile());
    const std::string what = !folderThere ? "the save's folder " + folder_ + " was removed while the game ran"
                             : !storeHere ? file_ + " was deleted or moved while the game ran"
                                          : lockFile_ + " was deleted or moved while the game ran";
    std::string error;
    if (!folderThere && !MakeFolder(folder_, &error)) {
        Log::Error("store: " + what + ", and it cannot be made again (" + error + "); nothing is written until it can");
        SetProblem({"the save's folder is gone and cannot be made again", folder_});
        return false;
    }
    if (!lockHere) {
        std::unique_ptr<InstanceLock> again;
        switch (InstanceLock::Take(lockFile_, again, &error)) {
            case InstanceLock::Outcome::Held:
                lock_ = std::move(again);
                break;
            case InstanceLock::Outcome::HeldElsewhere:
                // The other copy plays on what is at the path now: nothing more is written. (SQLite does not
                // checkpoint a moved file at closing, so the old connection leaves the path's files alone.)
                givenUp_ = true;
                Log::Error("store: " + what + ", and another copy of the game holds " + lockFile_ +
                           " now; this copy stops saving so as not to write over that copy's save, and its "
                           "progress is kept in memory only");
                SetProblem({"another copy of the game is playing on this save", file_});
                return false;
            case InstanceLock::Outcome::Failed:
                Log::Error("store: " + what + ", and the lock cannot be taken again (" + error +
                           "); nothing is written until it can");
                SetProblem({"the save cannot be claimed for this copy of the game", lockFile_});
                return false;
        }
    }
    // The old file is closed first. A new file at the path starts empty, and SQLite drops the old file's -wal
    // left there rather than read it into the new one.
    if (!storeHere) ReplaceStore(nullptr);
    Log::Error("store: " + what + "; " + (folderThere ? "" : "the folder is made again, ") +
               (lockHere ? "" : "the lock is taken again at " + lockFile_ + ", ") +
               (storeHere ? "the store file stays in use" : "a new store is opened at " + file_ + " for this write"));
    SetProblem({});
    return true;
}

StoreRead FolderStore::Read(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (givenUp_) return StoreRead::Failed("read of key " + std::string(key) + ": another copy of the game holds the save");
    return Store().Read(key);
}

bool FolderStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    return Follow() && Store().SetString(key, value);
}

bool FolderStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    return Follow() && Store().DeleteKey(key);
}

StoreProblem FolderStore::Problem() const {
    std::shared_ptr<SqliteStore> store;
    {
        std::lock_guard lock(stateMutex_);
        if (!problem_.empty()) return problem_;
        store = store_;
    }
    return store ? store->Problem() : StoreProblem{};
}

}  // namespace engine
