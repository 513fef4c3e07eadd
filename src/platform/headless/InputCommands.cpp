/*
 * Turns script commands into pointer and key events on the engine's shared Input, running one
 * frame after each event. The pressed state read back from Input decides what is allowed: tap and
 * press need the pointer up, slide and release need it down. A command that is refused, or whose
 * path finds no object, sends no input and runs no frame.
 */
#include <memory>

#include "engine/input/Input.h"
#include "engine/ui/UiRaycast.h"
#include "platform/headless/DriverCommands.h"

namespace plat::driver_commands {
namespace {
using eng::Input;
using eng::ScriptArgs;
using eng::ScriptOutcome;

// Every pointer command hands its input to exactly one frame, so the game sees
// it as it would a player's: a tap presses on one frame and releases on the next.
class PointerCommands {
public:
    explicit PointerCommands(ScriptSession& session) : session_(session) {}

    ScriptOutcome Tap(const ScriptArgs& a) {
        if (Input::pointer().pressed) return AlreadyPressed();
        // The centre is worked out once, before the press, so the release lands on the same spot
        // even if the first frame moves or removes the object.
        return AtCentreOf(a[0], [&](eng::Vec2 at) {
            Step(Input::PointerDown, at);
            Step(Input::PointerUp, at);
        });
    }

    ScriptOutcome Press(const ScriptArgs& a) {
        if (Input::pointer().pressed) return AlreadyPressed();
        // The pointer stays down across later commands until a release.
        return AtCentreOf(a[0], [&](eng::Vec2 at) { Step(Input::PointerDown, at); });
    }

    ScriptOutcome Slide(const ScriptArgs& a) {
        if (!Input::pointer().pressed) return NotPressed("slide");
        return AtCentreOf(a[0], [&](eng::Vec2 at) { Step(Input::PointerMove, at); });
    }

    ScriptOutcome Release(const ScriptArgs&) {
        if (!Input::pointer().pressed) return NotPressed("release");
        // Lets go where the pointer last was, which after a slide is the slide's target.
        Step(Input::PointerUp, Input::pointer().position);
        return ScriptOutcome::Ok();
    }

    ScriptOutcome Key(const ScriptArgs& a) {
        const eng::Key key = eng::KeyFromName(a[0]);
        if (key == eng::Key::Unknown) return ScriptOutcome::Error("unknown key \"" + a[0] + "\"");
        Input::PressKey(key);
        session_.RunFrames(1);
        return ScriptOutcome::Ok();
    }

private:
    template <class Act>
    ScriptOutcome AtCentreOf(const std::string& path, Act act) {
        auto found = session_.Find(path);
        if (!found.object) return found.error;
        act(eng::RectCenterInCanvas(*found.object));
        return ScriptOutcome::Ok();
    }

    void Step(void (*input)(eng::Vec2), eng::Vec2 at) {
        // The event goes in before the frame runs, so that this frame is the one to see it.
        input(at);
        session_.RunFrames(1);
    }

    static ScriptOutcome AlreadyPressed() { return ScriptOutcome::Error("the pointer is already pressed; release it first"); }
    static ScriptOutcome NotPressed(const std::string& command) {
        return ScriptOutcome::Error(command + " needs a pressed pointer; press first");
    }

    ScriptSession& session_;
};
}  // namespace

void AddInputCommands(CommandTable& table, ScriptSession& session) {
    // The five handlers share this object and keep it alive as long as one of them exists. It
    // holds only a reference to the session, which must outlive them.
    auto pointer = std::make_shared<PointerCommands>(session);
    table.push_back({"tap", "tap PATH", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Tap(a); }});
    table.push_back({"press", "press PATH", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Press(a); }});
    table.push_back({"slide", "slide PATH", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Slide(a); }});
    table.push_back({"release", "release", 0, 0, [pointer](const ScriptArgs& a) { return pointer->Release(a); }});
    table.push_back({"key", "key NAME", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Key(a); }});
}

}  // namespace plat::driver_commands
