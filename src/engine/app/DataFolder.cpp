/*
 * Picks the data folder from the environment variable, then the executable's folder, then the
 * working folder, without checking that it exists.
 */
#include "engine/app/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine {

std::filesystem::path DataFolder::Path() {
    // A variable that is set but empty counts as not set.
    if (const char* set = std::getenv(kEnvironmentVariable); set && *set) return std::filesystem::path(set);
    char* base = SDL_GetBasePath();
    if (!base) {
        Log::Error(std::string("data folder: the executable's folder is unknown (") + SDL_GetError() +
                   "); looking in the working folder");
        return std::filesystem::path(kBesideExecutable);
    }
    std::filesystem::path folder = std::filesystem::path(base) / kBesideExecutable;
    // SDL hands over ownership of the string; the path above has already copied it.
    SDL_free(base);
    return folder;
}

}  // namespace engine
