/*
 * Lets a script see the game as lines of text, or as a PNG of the last drawn frame. Objects are
 * looked up through the session, then described by ObjectFacts or walked as a tree. The log
 * command uses up what it prints: it empties the pending lines that expect-log searches and a
 * failed screenshot quotes from.
 */
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "platform/headless/DriverCommands.h"
#include "platform/headless/ObjectFacts.h"
#include "platform/headless/ScriptText.h"
#include "platform/sdl/OffscreenCapture.h"

namespace plat::driver_commands {
namespace {
using eng::ScriptArgs;
using eng::ScriptOutcome;

ScriptOutcome Print(ScriptSession& session, const ScriptArgs& a) {
    auto found = session.Find(a[0]);
    if (!found.object) return found.error;
    return ScriptOutcome::Ok({a[0] + " " + ObjectFacts::Of(*found.object).Describe()});
}

// One object a line, two spaces per depth, its name and whether it is shown.
void AddTreeLines(const eng::SceneObject& object, int depth, std::vector<std::string>& lines) {
    // A grandchild of the starting object has depth 2 and so four spaces. The parent's line goes
    // in before the recursion, which puts its children directly below it.
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.name() +
                    (object.activeInHierarchy() ? "" : " (inactive)"));
    for (const auto& child : object.children()) AddTreeLines(*child, depth + 1, lines);
}

// The object at the path and everything below it; without a path, every live scene.
ScriptOutcome Tree(ScriptSession& session, const ScriptArgs& a) {
    std::vector<std::string> lines;
    if (a.size() == 1) {
        auto found = session.Find(a[0]);
        if (!found.object) return found.error;
        // Depth counts from the object found, not from its scene root, so its own line is not
        // indented.
        AddTreeLines(*found.object, 0, lines);
        return ScriptOutcome::Ok(std::move(lines));
    }
    for (const eng::Scene* scene : session.runtime().scenes().liveScenes())
        for (const auto& root : scene->roots()) AddTreeLines(*root, 0, lines);
    return ScriptOutcome::Ok(std::move(lines));
}

ScriptOutcome State(ScriptSession& session) {
    std::vector<std::string> lines;
    for (auto& [key, value] : session.StateValues()) lines.push_back(key + "=" + value);
    return ScriptOutcome::Ok(std::move(lines));
}

ScriptOutcome DrainLog() {
    std::vector<std::string> lines;
    // Drained lines are gone for expect-log as well, which then sees only what is logged later.
    for (const auto& line : eng::Log::Drain()) lines.push_back(script_text::LogLineText(line));
    return ScriptOutcome::Ok(std::move(lines));
}

// Why the capture failed, as it logged it.
std::string LastLoggedError() {
    const auto& pending = eng::Log::Pending();
    // Walks back from the newest line, as the failed capture has only just run. Nothing is
    // drained, so the same line still comes out in `log`.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        if (it->level == eng::Log::Level::Error) return it->text;
    return "no reason given";
}

// The frame last drawn.
ScriptOutcome Screenshot(ScriptSession& session, const ScriptArgs& a) {
    // All arguments together are the file name, so it may hold spaces; unlike a VALUE, it is not
    // decoded.
    const std::string file = a.From(0);
    if (!OffscreenCapture::SavePng(session.runtime().drawList(), file))
        return ScriptOutcome::Error("cannot write the screenshot \"" + file + "\": " + LastLoggedError());
    return ScriptOutcome::Ok();
}
}  // namespace

// The handlers refer to the session, which has to live as long as the table.
void AddReadoutCommands(CommandTable& table, ScriptSession& session) {
    table.push_back({"print", "print PATH", 1, 1, [&](const ScriptArgs& a) { return Print(session, a); },
                     "print PATH and what it shows: active, text, interactable, color, sprite, fill"});
    table.push_back({"tree", "tree [PATH]", 0, 1, [&](const ScriptArgs& a) { return Tree(session, a); },
                     "list the objects below PATH, or of every scene, one a line"});
    table.push_back({"state", "state", 0, 0, [&](const ScriptArgs&) { return State(session); },
                     "print every state value, one KEY=VALUE a line"});
    table.push_back({"log", "log", 0, 0, [](const ScriptArgs&) { return DrainLog(); },
                     "print the log lines written since the last log, then forget them"});
    table.push_back({"screenshot", "screenshot FILE", 1, eng::ScriptCommand::kNoLimit,
                     [&](const ScriptArgs& a) { return Screenshot(session, a); },
                     "save the last drawn frame as a PNG file"});
}

}  // namespace plat::driver_commands
