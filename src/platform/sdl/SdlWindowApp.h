#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSubsystem.h"

namespace plat {

// The game in a window: a resizable, high-DPI aware window with the
// program's title, 720 x 1280 shrunk to fit the display, and the loop that
// runs a Runtime in it at 60 frames a second.
class SdlWindowApp {
public:
    // Null, with a logged error, when no window can be opened (no display).
    static std::unique_ptr<SdlWindowApp> Open(const std::string& title);
    ~SdlWindowApp();

    // One frame: events into eng::Input, the output size, RunFrame, draw and
    // present. False, with no frame run, once the window is closed (SDL_QUIT).
    bool Step(eng::Runtime& runtime);
    // Steps, sleeping out the rest of each frame, until the window is closed;
    // every setting is already saved by then.
    void Run(eng::Runtime& runtime);

    SDL_Window* window() const { return window_.get(); }

private:
    SdlWindowApp(std::unique_ptr<SdlSubsystem> video, sdl::Window window, sdl::Renderer renderer);

    bool PumpEvents();  // false once the window is closed
    void RunFrame(eng::Runtime& runtime, double seconds);
    void SleepOutFrame();
    void NoteScreenLost(const SDL_Event& event);

    std::unique_ptr<SdlSubsystem> video_;
    sdl::Window window_;
    sdl::Renderer renderer_;
    SdlRenderer drawer_;
    SdlInput input_;
    FramePacer pacer_;
    // The frame on screen; an unchanged frame is not drawn again, which keeps an idle game cheap.
    std::uint64_t shownFingerprint_ = 0;
    bool screenLost_ = true;
};

}  // namespace plat
