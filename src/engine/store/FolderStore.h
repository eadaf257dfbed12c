#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/store/InstanceLock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"

namespace engine {

// The device store: the store file in its folder and, once the folder is claimed, the instance lock beside
// it. The file is opened at the first operation, on whichever thread asks (through a StoreWriter: a worker).
// Writes follow the path: before each write or delete, when the path no longer names the open store file or
// the locked file (either was deleted or renamed, or the folder removed, while the game ran), the folder is
// made again, the lock taken again and a new store opened at the path, with an error line, so that the write
// lands where the next start looks. When another copy of the game holds the lock by then, the save is that
// copy's: this store writes nothing more, every later operation fails and Problem() says why.
class FolderStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "store.sqlite";
    static constexpr const char* kLockFileName = "store.lock";

    // `lock` is the claim on the folder's kLockFileName; none when the folder is only set (tests, tools).
    FolderStore(std::string folder, std::unique_ptr<InstanceLock> lock, int busyTimeoutMs = 1000);
    FolderStore(const FolderStore&) = delete;
    FolderStore& operator=(const FolderStore&) = delete;

    const std::string& File() const { return file_; }

    // Reads the open file even when it was moved: it still holds the save, and a new one would not.
    StoreRead Read(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    // Never waits for an operation under way.
    StoreProblem Problem() const override;

private:
    // Whether the path still names the open store and the held lock, in a folder that is there.
    bool InPlace() const;
    // Makes the store and the lock at the path again when they moved (see the class); false (logged, the
    // problem noted) when the write must not go ahead.
    bool Follow();
    // The store at the path, opened on first use.
    SqliteStore& Store();
    void ReplaceStore(std::shared_ptr<SqliteStore> store);
    void SetProblem(StoreProblem problem);

    const std::string folder_;
    const std::string file_;
    const std::string lockFile_;
    const int busyTimeoutMs_;
    const bool claimed_;
    std::unique_ptr<InstanceLock> lock_;
    bool givenUp_ = false;  // another copy of the game holds the lock now
    mutable std::mutex mutex_;  // held through each operation
    // Read by Problem() while an operation runs.
    std::shared_ptr<SqliteStore> store_;
    StoreProblem problem_;  // what keeps the store from following its path; overrides the store's own
    mutable std::mutex stateMutex_;
};

}  // namespace engine
