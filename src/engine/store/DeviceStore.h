#pragma once
#include <memory>
#include <string>

#include "engine/store/FolderStore.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

// The device's key-value store: one SQLite file in the app's data folder (a FolderStore, which follows its
// path), opened at its first operation.
class DeviceStore {
public:
    static constexpr const char* kFileName = FolderStore::kFileName;
    // Beside the store: the game that plays on it holds an advisory lock on this file.
    static constexpr const char* kLockFileName = FolderStore::kLockFileName;

    // Takes the app's data folder for this process, before anything reads the store: finds it (SDL's per-user
    // preference path, made if missing), locks kLockFileName there until the process ends (or SetFolder
    // moves the store) and keeps the store there; the store takes the lock again where the folder is made
    // again. False, with the reason in `error`, when there is no data
    // folder or another copy of the game holds the lock; the store is then left as it was.
    static bool Claim(std::string& error);
    // The store in Folder() (made on first use; its file opens at its first operation).
    static std::shared_ptr<KeyValueStore> Get();
    // Moves the store to another folder (tests use a temporary one); the current store is released and
    // the next Get() opens the file there. An empty folder goes back to the app's data folder.
    static void SetFolder(std::string folder);
    // Uses the given store instead of a file (nullptr drops it; the next Get() opens the file again).
    static void Install(std::shared_ptr<KeyValueStore> store);
    // The folder in use: the one set, else SDL's per-user preference path of the app. With neither, Get() and
    // Folder() throw (after an error line): the store is never made anywhere else.
    static std::string Folder();
};

}  // namespace engine
