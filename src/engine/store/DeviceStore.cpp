#include "engine/store/DeviceStore.h"

#include <SDL.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace {

struct DeviceState {
    std::mutex mutex;
    std::string folder;  // empty: the app's data folder
    std::shared_ptr<KeyValueStore> store;
};

DeviceState& State() {
    static DeviceState s;
    return s;
}

std::string AppDataFolder() {
    char* path = SDL_GetPrefPath("BallIsles", "BallIsles");
    if (!path) {
        Log::Error(std::string("store: no data folder for the app (") + SDL_GetError() +
                   "); using the working folder");
        return ".";
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

std::string FolderLocked(const DeviceState& s) { return s.folder.empty() ? AppDataFolder() : s.folder; }

}  // namespace

std::shared_ptr<KeyValueStore> DeviceStore::Get() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.store) {
        const std::filesystem::path folder = FolderLocked(s);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        s.store = std::make_shared<SqliteStore>((folder / kFileName).string());
    }
    return s.store;
}

void DeviceStore::SetFolder(std::string folder) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.folder = std::move(folder);
    s.store.reset();
}

void DeviceStore::Install(std::shared_ptr<KeyValueStore> store) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.store = std::move(store);
}

std::string DeviceStore::Folder() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return FolderLocked(s);
}

}  // namespace engine
