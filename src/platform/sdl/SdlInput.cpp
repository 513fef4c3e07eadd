/*
 * Turns SDL mouse, touch and key events into calls on eng::Input. Mouse and touch positions are
 * first converted to drawable pixels, then to canvas units through CanvasAt, and are dropped when
 * that gives no position. SetWindowSize must have supplied real sizes before pointer events can
 * get through.
 */
#include "platform/sdl/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Viewport.h"

namespace plat {

void SdlInput::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleTouch(event.tfinger, event.type); break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    default: break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    const Uint32 which = motion ? event.motion.which : event.button.which;
    // The size test also guards the divisions below.
    if (which == SDL_TOUCH_MOUSEID || windowWidth_ <= 0 || windowHeight_ <= 0) return;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;

    const float x = static_cast<float>(motion ? event.motion.x : event.button.x);
    const float y = static_cast<float>(motion ? event.motion.y : event.button.y);
    // From window units to pixels: in a window 720 units wide with a 1440 pixel drawable, x = 100
    // becomes pixel 200.
    const auto at = CanvasAt(x * pixelWidth_ / windowWidth_, y * pixelHeight_ / windowHeight_);
    if (!at) return;
    if (motion) eng::Input::PointerMove(*at);
    else if (event.type == SDL_MOUSEBUTTONDOWN) eng::Input::PointerDown(*at);
    else eng::Input::PointerUp(*at);
}

// Touch positions are 0..1 across the window.
void SdlInput::HandleTouch(const SDL_TouchFingerEvent& touch, Uint32 type) {
    if (type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
    // An empty finger_ differs from any id, so moves and lifts with no tracked finger stop here
    // too, as do those of a second finger.
    if (finger_ != touch.fingerId) return;
    const auto at = CanvasAt(touch.x * pixelWidth_, touch.y * pixelHeight_);
    // Released before the position check, so a lift that has no canvas position still frees the
    // pointer for the next finger.
    if (type == SDL_FINGERUP) finger_.reset();
    if (!at) return;
    if (type == SDL_FINGERDOWN) eng::Input::PointerDown(*at);
    else if (type == SDL_FINGERUP) eng::Input::PointerUp(*at);
    else eng::Input::PointerMove(*at);
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const eng::Key pressed = eng::KeyFromName(SDL_GetKeyName(key.keysym.sym));
    if (pressed != eng::Key::Unknown) eng::Input::PressKey(pressed);
}

std::optional<eng::Vec2> SdlInput::CanvasAt(float pixelX, float pixelY) const {
    if (pixelWidth_ <= 0 || pixelHeight_ <= 0) return std::nullopt;
    return eng::Viewport::Fit(pixelWidth_, pixelHeight_).PixelsToCanvas({pixelX, pixelY});
}

}  // namespace plat

