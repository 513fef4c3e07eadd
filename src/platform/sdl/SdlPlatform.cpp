/*
 * Draws the runtime's current draw list to a screenshot file and hands links to SDL, reporting
 * success as a bool; a refused link is also logged.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/services/Log.h"
#include "platform/sdl/OffscreenCapture.h"

namespace plat {

bool SdlPlatform::CaptureScreenshot(const std::string& path) {
    return OffscreenCapture::SaveScreenshot(runtime_.drawList(), dataDir_, path);
}

bool SdlPlatform::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    eng::Log::Error("Cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace plat
