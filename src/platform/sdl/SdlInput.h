#pragma once
#include <SDL.h>

#include <optional>

#include "engine/core/Math.h"

namespace plat {

// Feeds SDL's input events into eng::Input. Mouse and touch drive the one
// pointer, in canvas units of the drawable (Viewport::Fit of its pixel size);
// the first finger down is the pointer until it lifts, and the mouse events
// SDL makes up from touches are dropped so a tap counts once. Keys go by
// their SDL names ("A", "Return", "Escape"); key repeats are not new presses.
class SdlInput {
public:
    // The window in SDL's window units and its drawable in pixels: on a
    // high-DPI display the drawable has more pixels than the window has units.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    void Handle(const SDL_Event& event);

private:
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_TouchFingerEvent& touch, Uint32 type);
    void HandleKey(const SDL_KeyboardEvent& key);
    // Null while the drawable has no pixels (a minimized window).
    std::optional<eng::Vec2> CanvasAt(float pixelX, float pixelY) const;

    int windowWidth_ = 0, windowHeight_ = 0;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace plat
