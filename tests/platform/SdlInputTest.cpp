/*
 * Feeds hand-built SDL events to SdlInput and reads the outcome through the engine's static Input
 * functions, which work on the context held by the fixture. Pointer tests first call
 * SetWindowSize, since the mapping from window units to the 720 by 1280 canvas depends on it; key
 * tests need no size. Positions pass through the drawable's scale and any side bars, and are then
 * flipped so that y runs upwards. The cases also settle which events may move the pointer at all:
 * the left button of a real mouse, or the one finger that holds it.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "engine/core/RuntimeContext.h"
#include "engine/input/Input.h"

namespace {
using eng::Input;

// The defaults describe a left button on an ordinary mouse; a test names another button or source
// to show that it is ignored.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in window units as for
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    eng::RuntimeContext context;  // input state of its own

    void ExpectPointerAt(float x, float y) {
        EXPECT_NEAR(Input::pointer().position.x, x, 0.01f);
        EXPECT_NEAR(Input::pointer().position.y, y, 0.01f);
    }

    plat::SdlInput input;
};

TEST_F(SdlInputTest, MouseReachesCanvasUnitsThroughTheDrawablesScale) {
    input.SetWindowSize(360, 640, 720, 1280);  // a high-DPI display: two pixels a window unit

    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 90, 160));
    EXPECT_TRUE(Input::pointer().wentDown);
    EXPECT_TRUE(Input::pointer().pressed);
    // The scale is 720 / 360 = 2, so 90 becomes 180, and 160 becomes 320 from the top, which is
    // 1280 - 320 = 960 from the bottom.
    ExpectPointerAt(180, 960);  // canvas y runs up from the bottom

    input.Handle(MouseMotion(360, 640));
    ExpectPointerAt(720, 0);
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 360, 640));
    EXPECT_TRUE(Input::pointer().wentUp);
    EXPECT_FALSE(Input::pointer().pressed);
}

TEST_F(SdlInputTest, LetterboxedWindowMapsPastTheBarsIntoTheCanvas) {
    // The full height fits at scale 1, so the 720-wide canvas leaves 1000 - 720 = 280 pixels,
    // split between the two sides.
    input.SetWindowSize(1000, 1280, 1000, 1280);  // 140 pixels of bar each side

    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 140, 0));
    ExpectPointerAt(0, 1280);
    // Past the left bar x is 500 - 140 = 360, and y is 1280 - 640 = 640.
    input.Handle(MouseMotion(500, 640));
    ExpectPointerAt(360, 640);
}

TEST_F(SdlInputTest, OnlyTheLeftButtonAndRealMousePress) {
    input.SetWindowSize(720, 1280, 720, 1280);

    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // SDL can also send mouse events made up from touches, marked with this id. Taking them would
    // count one finger twice, as a finger and as a mouse.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.Handle(MouseMotion(20, 20, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Input::pointer().wentDown);
    EXPECT_FALSE(Input::pointer().present);
}

TEST_F(SdlInputTest, FirstFingerIsThePointerUntilItLifts) {
    input.SetWindowSize(360, 640, 720, 1280);

    // Half of 720 is 360, and a quarter of 1280 down from the top is 1280 - 320 = 960.
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ExpectPointerAt(360, 960);
    // Finger 8 lands, moves and lifts while finger 7 holds the pointer, so none of the three
    // events may move or release it.
    input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    input.Handle(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    input.Handle(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    ExpectPointerAt(360, 960);
    EXPECT_TRUE(Input::pointer().pressed);

    input.Handle(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    ExpectPointerAt(180, 640);
    input.Handle(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_FALSE(Input::pointer().pressed);

    // Starts a new frame so that the wentDown checked next belongs to finger 8 and not to finger
    // 7's earlier press.
    Input::BeginFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 8, 1, 1));  // the next finger down takes over
    EXPECT_TRUE(Input::pointer().wentDown);
    ExpectPointerAt(720, 0);
}

TEST_F(SdlInputTest, MinimizedWindowMovesNoPointer) {
    // A window without area gives no scale to map with, so presses are dropped and the pointer
    // stays absent.
    input.SetWindowSize(0, 0, 0, 0);
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    EXPECT_FALSE(Input::pointer().present);
}

struct KeyCase {
    SDL_Keycode sdl;
    eng::Key key;
};

// Takes the fixture's own input context along with the parameter, so a key pressed in one case is
// not seen by the next.
class SdlInputKeyTest : public SdlInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlInputKeyTest, KeyGoesDownByItsSdlName) {
    input.Handle(KeyDown(GetParam().sdl));
    EXPECT_TRUE(Input::GetKeyDown(GetParam().key));
}

// Each case is named after its engine key, so a failure says which key was mapped wrongly.
INSTANTIATE_TEST_SUITE_P(Keys, SdlInputKeyTest,
                         ::testing::Values(KeyCase{SDLK_a, eng::Key::A}, KeyCase{SDLK_z, eng::Key::Z},
                                           KeyCase{SDLK_1, eng::Key::Num1}, KeyCase{SDLK_5, eng::Key::Num5},
                                           KeyCase{SDLK_RETURN, eng::Key::Return},
                                           KeyCase{SDLK_ESCAPE, eng::Key::Escape},
                                           KeyCase{SDLK_SPACE, eng::Key::Space},
                                           KeyCase{SDLK_BACKSPACE, eng::Key::Backspace},
                                           KeyCase{SDLK_LEFT, eng::Key::Left}),
                         CaseNames<KeyCase>([](const KeyCase& c) { return eng::KeyName(c.key); }));

TEST_F(SdlInputTest, HeldKeyRepeatsAreNotNewPresses) {
    // No first press comes before this repeat, so a handler that ignored the repeat flag would
    // report G as newly down.
    input.Handle(KeyDown(SDLK_g, 1));
    EXPECT_FALSE(Input::GetKeyDown(eng::Key::G));
}

}  // namespace
