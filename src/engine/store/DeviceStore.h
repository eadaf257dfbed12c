#pragma once
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The device's key-value store: one SQLite file in the app's data folder, opened on first use.
class DeviceStore {
public:
    static constexpr const char* kFileName = "store.sqlite";

    // The open store (opened in Folder() on first use).
    static std::shared_ptr<KeyValueStore> Get();
    // Moves the store to another folder (tests use a temporary one); the current store is released and
    // the next Get() opens the file there. An empty folder goes back to the app's data folder.
    static void SetFolder(std::string folder);
    // Uses the given store instead of a file (nullptr drops it; the next Get() opens the file again).
    static void Install(std::shared_ptr<KeyValueStore> store);
    // The folder in use: the one set, else SDL's per-user preference path of the app.
    static std::string Folder();
};

}  // namespace engine
