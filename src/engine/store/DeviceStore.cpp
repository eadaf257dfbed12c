#include "engine/store/DeviceStore.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/InstanceLock.h"

namespace engine {
namespace {

constexpr const char* kOrganisation = "BallIsles";
constexpr const char* kApplication = "BallIsles";

struct DeviceState {
    std::mutex mutex;
    std::string folder;  // empty: the app's data folder
    std::shared_ptr<KeyValueStore> store;
    std::unique_ptr<InstanceLock> lock;  // the claim on the folder (DeviceStore::Claim), until the store takes it
};

DeviceState& State() {
    static DeviceState s;
    return s;
}

// The folder SDL makes for the app on a desktop Unix, to name it when SDL cannot make it.
std::string FolderSdlWants() {
    const std::string tail = std::string(kOrganisation) + "/" + kApplication + "/";
#if defined(__unix__) && !defined(__ANDROID__)
    if (const char* data = std::getenv("XDG_DATA_HOME")) return std::string(data) + "/" + tail;
    if (const char* home = std::getenv("HOME")) return std::string(home) + "/.local/share/" + tail;
    return "$XDG_DATA_HOME/" + tail + " or $HOME/.local/share/" + tail;
#else
    return "the user's data folder for " + tail;
#endif
}

// SDL's per-user folder of the app, made if missing; none (with the reason) when SDL cannot give one. The
// save never goes anywhere else: a store in the working folder would be found by no later start.
std::optional<std::string> AppDataFolder(std::string& error) {
    char* path = SDL_GetPrefPath(kOrganisation, kApplication);
    if (!path) {
        error = std::string("no data folder for the save (") + SDL_GetError() + "): the game keeps its save in " +
                FolderSdlWants() + ", which must exist or be possible to create";
        return std::nullopt;
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

std::string FolderLocked(const DeviceState& s) {
    if (!s.folder.empty()) return s.folder;
    std::string error;
    if (std::optional<std::string> folder = AppDataFolder(error)) return *folder;
    Log::Error("store: " + error);
    throw std::runtime_error("store: " + error);
}

}  // namespace

std::shared_ptr<KeyValueStore> DeviceStore::Get() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.store) {
        const std::filesystem::path folder = FolderLocked(s);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        s.store = std::make_shared<FolderStore>(folder.string(), std::move(s.lock));
    }
    return s.store;
}

void DeviceStore::SetFolder(std::string folder) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.folder = std::move(folder);
    s.store.reset();
    s.lock.reset();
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

bool DeviceStore::Claim(std::string& error) {
    std::optional<std::string> folder = AppDataFolder(error);
    if (!folder) return false;
    const std::string lockPath = (std::filesystem::path(*folder) / kLockFileName).string();
    std::unique_ptr<InstanceLock> held;
    switch (InstanceLock::Take(lockPath, held, &error)) {
        case InstanceLock::Outcome::Held:
            break;
        case InstanceLock::Outcome::HeldElsewhere:
            error = "the game is already running: another copy holds " + lockPath + "; close it first";
            return false;
        case InstanceLock::Outcome::Failed:
            error = "the save in " + *folder + " cannot be claimed for this copy of the game (" + error + ")";
            return false;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.folder = std::move(*folder);
    s.store.reset();
    s.lock = std::move(held);
    return true;
}

}  // namespace engine
