#pragma once
#include <SDL.h>

namespace plat {

// Holds SDL subsystems open for its lifetime. SDL counts every init, so
// several holders of the same subsystem can live side by side.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(flags), open_(SDL_InitSubSystem(flags) == 0) {}
    ~SdlSubsystem() {
        if (open_) SDL_QuitSubSystem(flags_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool open() const { return open_; }

private:
    Uint32 flags_;
    bool open_;
};

}  // namespace plat
