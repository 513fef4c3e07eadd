#pragma once
#include <filesystem>
#include <iosfwd>

#include "engine/Runtime.h"
#include "platform/headless/DriverCommands.h"
#include "platform/headless/ScriptLine.h"
#include "platform/headless/ScriptSession.h"
#include "platform/headless/SimulatedClock.h"

namespace plat {

// Runs a script of the headless driver against a runtime, line by line.
// What commands print goes to `out`; the reason a script stopped early goes
// to `err` as "script error at line N: ..." (status 2: unknown command, bad
// arguments, no object or an ambiguous PATH) or "expectation failed at line
// N: ..." (status 1). A script that runs through, or quits, ends with 0.
//
// Beyond the language's own rules:
// - `start` opens the first scene at once, before any frame runs.
// - press, slide, release and key each run one frame; tap runs two.
// - `state` shows frame, time, timeScale, clock and scene, then what the
//   game registered in eng::StateReport.
// - `expect PATH fill F` checks an Image's fill; `expect-settings KEY VALUE`
//   (or `absent`) checks the store.
// - The game adds commands through eng::ScriptCommands; `help` lists them all.
// - tap and press refuse an object that is not shown (inactive, or outside
//   the view of its list).
class ScriptDriver {
public:
    static constexpr int kRanThrough = 0;
    static constexpr int kExpectationFailed = 1;
    static constexpr int kScriptError = 2;

    ScriptDriver(eng::Runtime& runtime, SimulatedClock& clock);
    // The commands hold on to this driver's session: a copy would work on the original's.
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    int Run(std::istream& script, std::ostream& out, std::ostream& err);
    int RunFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

    // One line: its command, found among the driver's own and then the game's.
    eng::ScriptOutcome Execute(const ScriptLine& line);
    ScriptSession& session() { return session_; }

private:
    const eng::ScriptCommand* Lookup(const std::string& name) const;
    // `help`: the usage and summary of every command that answers now, the driver's first.
    eng::ScriptOutcome Help() const;

    ScriptSession session_;
    CommandTable commands_;
};

}  // namespace plat
