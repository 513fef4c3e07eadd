/*
 * Prints the line to stderr first, because SDL's message box then blocks until it is dismissed.
 */
#include "platform/sdl/ErrorBox.h"

#include <SDL.h>

#include <iostream>

namespace plat {

void ShowErrorBox(const std::string& title, const std::string& line) {
    std::cerr << line << std::endl;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

}  // namespace plat
