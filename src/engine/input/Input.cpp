/*
 * Holds the key and pointer state of the current runtime context and converts between keys and
 * their names. Events are written through PressKey and the pointer methods and read back through
 * GetKeyDown and pointer(). BeginFrame clears what lasts a single frame, so it has to run before
 * that frame's events are fed in, while the pointer's position and pressed state carry over.
 */
#include "engine/input/Input.h"

#include <array>
#include <utility>

#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
struct NamedKey {
    Key key;
    const char* name;
};
constexpr std::array kNamedKeys{
    NamedKey{Key::Return, "Return"}, NamedKey{Key::Space, "Space"}, NamedKey{Key::Escape, "Escape"},
    NamedKey{Key::Backspace, "Backspace"}, NamedKey{Key::Tab, "Tab"}, NamedKey{Key::Up, "Up"},
    NamedKey{Key::Down, "Down"}, NamedKey{Key::Left, "Left"}, NamedKey{Key::Right, "Right"},
};
}  // namespace

Key KeyFromName(const std::string& name) {
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // 'c' is raised to 'C' and becomes Key::A plus 2, so the letters in Key must stay
        // consecutive and in order, as must the digits.
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
    }
    // Longer names must match exactly, case included: "return" gives Key::Unknown.
    for (const auto& k : kNamedKeys)
        if (name == k.name) return k.key;
    return Key::Unknown;
}

std::string KeyName(Key key) {
    int v = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('A' + v - static_cast<int>(Key::A)));
    if (key >= Key::Num0 && key <= Key::Num9)
        return std::string(1, static_cast<char>('0' + v - static_cast<int>(Key::Num0)));
    for (const auto& k : kNamedKeys)
        if (k.key == key) return k.name;
    return "Unknown";
}

namespace {
struct InputState {
    std::set<Key> keysDown;
    PointerState pointer;
};
// Looked up on each call and not kept, so it follows whichever context is current.
InputState& State() { return RuntimeContext::Current().Get<InputState>(); }
}  // namespace

std::set<Key>& Input::keysDown() { return State().keysDown; }
PointerState& Input::mutablePointer() { return State().pointer; }

// True only between the press and the next BeginFrame; a key that stays held is not tracked.
bool Input::GetKeyDown(Key key) { return keysDown().count(key) != 0; }

void Input::BeginFrame() {
    keysDown().clear();
    auto& p = mutablePointer();
    p.wentDown = p.wentUp = p.moved = false;
}
void Input::PressKey(Key key) { keysDown().insert(key); }
void Input::PointerMove(Vec2 pos) {
    auto& p = mutablePointer();
    // While the pointer is not yet present, even an unchanged position counts as a move. Once set,
    // the flag survives later moves that go nowhere in the same frame.
    p.moved = p.moved || !p.present || !(p.position == pos);
    p.position = pos;
    p.present = true;
}
void Input::PointerDown(Vec2 pos) {
    // Updates the position first, so a press at a new place also counts as a move.
    PointerMove(pos);
    auto& p = mutablePointer();
    p.pressed = true;
    p.wentDown = true;
}
void Input::PointerUp(Vec2 pos) {
    PointerMove(pos);
    auto& p = mutablePointer();
    // wentDown is left alone, so a press and release within one frame show both flags.
    p.pressed = false;
    p.wentUp = true;
}
const PointerState& Input::pointer() { return mutablePointer(); }
void Input::Reset() {
    keysDown().clear();
    mutablePointer() = {};
}

}  // namespace eng
