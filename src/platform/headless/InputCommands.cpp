/*
 * Turns script commands into pointer and key input for the running game. Pointer commands first
 * check that the pointer is up or down as they need; those with a PATH then find the object and
 * aim at the centre of its rectangle. Whether the pointer is down is read from the engine's Input
 * and not kept here, so press, slide and release work together through that shared state.
 */
#include <memory>

#include "engine/core/SceneObject.h"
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
        // The point is worked out once, so the release lands where the press did even if the
        // object moves in the frame between.
        return AtCentreOfShown(a[0], [&](eng::Vec2 at) { TapAt(at); });
    }

    // For a harness that cannot know whether a panel is up: the same two
    // frames pass either way, so its timing does not depend on it.
    ScriptOutcome TapIfShown(const ScriptArgs& a) {
        if (Input::pointer().pressed) return AlreadyPressed();
        auto found = session_.Find(a[0]);
        // A PATH that cannot be found is still an error; only an inactive or clipped object passes
        // quietly.
        if (!found.object) return found.error;
        const eng::Vec2 at = eng::RectCenterInCanvas(*found.object);
        if (WhyNotShown(*found.object, at))
            session_.RunFrames(2);
        else
            TapAt(at);
        return ScriptOutcome::Ok();
    }

    ScriptOutcome Press(const ScriptArgs& a) {
        if (Input::pointer().pressed) return AlreadyPressed();
        return AtCentreOfShown(a[0], [&](eng::Vec2 at) { Step(Input::PointerDown, at); });
    }

    ScriptOutcome Slide(const ScriptArgs& a) {
        if (!Input::pointer().pressed) return NotPressed("slide");
        // Uses the lookup without the shown check, so a slide may end on an object that is
        // inactive or clipped.
        return AtCentreOf(a[0], [&](eng::Vec2 at) { Step(Input::PointerMove, at); });
    }

    ScriptOutcome Release(const ScriptArgs&) {
        if (!Input::pointer().pressed) return NotPressed("release");
        // The position comes from Input, so the release needs no PATH and stays where the pointer
        // was left.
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

    // A player can touch only what is shown; a script that reaches for anything
    // else is wrong, not a tap that happens to do nothing.
    template <class Act>
    ScriptOutcome AtCentreOfShown(const std::string& path, Act act) {
        auto found = session_.Find(path);
        if (!found.object) return found.error;
        const eng::SceneObject& object = *found.object;
        const eng::Vec2 at = eng::RectCenterInCanvas(object);
        // A null reason means shown; otherwise no input is sent and no frame runs.
        if (const char* why = WhyNotShown(object, at)) return NotShown(path, object, why);
        act(at);
        return ScriptOutcome::Ok();
    }

    // Only the centre is tested for clipping: a row whose middle is scrolled out counts as not
    // shown even if its edge is still in view.
    static const char* WhyNotShown(const eng::SceneObject& object, eng::Vec2 centre) {
        if (!object.activeInHierarchy()) return "it or a parent is inactive";
        if (eng::ClippedAt(object, centre)) return "it lies outside its view (on another page of a list, or scrolled away)";
        return nullptr;
    }

    void TapAt(eng::Vec2 at) {
        Step(Input::PointerDown, at);
        Step(Input::PointerUp, at);
    }

    // Runs the frame right after the input, which keeps a press and the release after it on
    // separate frames. Two Steps in a row take two frames, the span TapIfShown matches with
    // RunFrames(2).
    void Step(void (*input)(eng::Vec2), eng::Vec2 at) {
        input(at);
        session_.RunFrames(1);
    }

    // Gives both the path as written and the object's own, since a short path may have found
    // another object than the one meant.
    static ScriptOutcome NotShown(const std::string& path, const eng::SceneObject& object, const char* why) {
        std::string message = "\"";
        message.append(path).append("\" (").append(object.path()).append(") is not shown: ").append(why);
        return ScriptOutcome::Error(std::move(message));
    }
    static ScriptOutcome AlreadyPressed() { return ScriptOutcome::Error("the pointer is already pressed; release it first"); }
    static ScriptOutcome NotPressed(const std::string& command) {
        return ScriptOutcome::Error(command + " needs a pressed pointer; press first");
    }

    ScriptSession& session_;
};
}  // namespace

void AddInputCommands(CommandTable& table, ScriptSession& session) {
    // The handlers share one PointerCommands, which lives as long as any of them does. It holds
    // only a reference to the session, so the session has to outlive the table.
    auto pointer = std::make_shared<PointerCommands>(session);
    table.push_back({"tap", "tap PATH", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Tap(a); },
                     "press and release on the centre of a shown object (two frames)"});
    table.push_back({"tap-if-shown", "tap-if-shown PATH", 1, 1,
                     [pointer](const ScriptArgs& a) { return pointer->TapIfShown(a); },
                     "tap the object when it is shown; otherwise just let the same two frames pass"});
    table.push_back({"press", "press PATH", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Press(a); },
                     "press the pointer on the centre of a shown object (one frame)"});
    table.push_back({"slide", "slide PATH", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Slide(a); },
                     "move the pressed pointer to the centre of an object (one frame)"});
    table.push_back({"release", "release", 0, 0, [pointer](const ScriptArgs& a) { return pointer->Release(a); },
                     "release the pressed pointer where it is (one frame)"});
    table.push_back({"key", "key NAME", 1, 1, [pointer](const ScriptArgs& a) { return pointer->Key(a); },
                     "press a key for one frame: A-Z, 0-9, Return, Space, Escape, Backspace, Tab, Up, Down, Left, Right"});
}

}  // namespace plat::driver_commands
