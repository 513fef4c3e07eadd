#include "platform/sdl/DataDir.h"

#include <SDL.h>

#include <string>

#include "engine/services/Log.h"

namespace plat {

std::optional<std::filesystem::path> DefaultDataDir() {
    // No organisation folder: the game's folder sits directly in the user's data folder.
    char* folder = SDL_GetPrefPath("", "vpoker");
    if (!folder) {
        eng::Log::Error(std::string("No data folder for the settings: ") + SDL_GetError());
        return std::nullopt;
    }
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace plat
