#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Return, Space, Escape, Backspace, Tab, Up, Down, Left, Right,
};

// "A", "Return", "Escape", "1": the key names the driver and backends share.
Key KeyFromName(const std::string& name);
std::string KeyName(Key key);

// One pointer (mouse and touch alike), in canvas units (the 720 x 1280
// reference space, origin bottom left, y up).
struct PointerState {
    Vec2 position;
    bool pressed = false;     // held down now
    bool wentDown = false;    // this frame
    bool wentUp = false;      // this frame
    bool moved = false;       // this frame
    bool present = false;     // a position is known
};

// Filled by the backend before each frame; read by the game and the UI.
class Input {
public:
    static bool GetKeyDown(Key key);  // went down this frame

    // Backend side.
    static void BeginFrame();  // forget last frame's edges
    static void PressKey(Key key);
    static void PointerMove(Vec2 canvasPosition);
    static void PointerDown(Vec2 canvasPosition);
    static void PointerUp(Vec2 canvasPosition);
    static const PointerState& pointer();
    static void Reset();

private:
    static std::set<Key>& keysDown();
    static PointerState& mutablePointer();
};

}  // namespace eng
