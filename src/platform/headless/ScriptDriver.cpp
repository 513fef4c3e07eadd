/*
 * Reads a script line by line, finds the command each line names, runs it, and turns its outcome
 * into printed lines and an exit status. The constructor fills the driver's command table with
 * handlers that work on session_, which is why the session is declared ahead of the table. Run is
 * the loop and Execute handles a single line. Help and Execute both resolve names through Lookup,
 * so the listing and the dispatch agree on which command answers to a name.
 */
#include "platform/headless/ScriptDriver.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <string>

namespace plat {
namespace {
using eng::ScriptOutcome;

// Where the summaries of `help` start; a longer usage pushes its own along.
constexpr std::size_t kSummaryColumn = 42;

std::string HelpLine(const eng::ScriptCommand& command) {
    // A usage of 10 characters gets 32 spaces. One of 42 or more gets two, and the test also keeps
    // the unsigned subtraction from wrapping round.
    const std::size_t pad = command.usage.size() < kSummaryColumn ? kSummaryColumn - command.usage.size() : 2;
    return command.usage + std::string(pad, ' ') + command.summary;
}

void Report(std::ostream& out, std::ostream& err, const char* what, int line, const std::string& message) {
    out.flush();  // what the script printed comes first when both streams go to one place
    err << what << " at line " << line << ": " << message << std::endl;
}
}  // namespace

ScriptDriver::ScriptDriver(eng::Runtime& runtime, SimulatedClock& clock) : session_(runtime, clock) {
    driver_commands::AddRunCommands(commands_, session_);
    driver_commands::AddSettingsCommands(commands_);
    driver_commands::AddInputCommands(commands_, session_);
    driver_commands::AddReadoutCommands(commands_, session_);
    driver_commands::AddExpectCommands(commands_, session_);
    commands_.push_back({"help", "help", 0, 0, [this](const eng::ScriptArgs&) { return Help(); },
                         "list every command the script can use now, one a line"});
}

eng::ScriptOutcome ScriptDriver::Help() const {
    std::vector<std::string> lines;
    for (const eng::ScriptCommand& command : commands_) lines.push_back(HelpLine(command));
    // A game command that shares its name with one of the driver's is left out: Lookup then
    // returns the driver's entry, whose address differs.
    for (const eng::ScriptCommand* command : eng::ScriptCommands::All())
        if (Lookup(command->name) == command) lines.push_back(HelpLine(*command));
    return ScriptOutcome::Ok(std::move(lines));
}

const eng::ScriptCommand* ScriptDriver::Lookup(const std::string& name) const {
    for (const auto& command : commands_)
        if (command.name == name) return &command;
    return eng::ScriptCommands::Find(name);
}

eng::ScriptOutcome ScriptDriver::Execute(const ScriptLine& line) {
    const eng::ScriptCommand* found = Lookup(line.command);
    if (!found) return ScriptOutcome::Error("unknown command \"" + line.command + "\"");
    // A copy: the game's command may add or remove commands while it runs.
    const eng::ScriptCommand command = *found;
    const eng::ScriptArgs args(line.arguments);
    // Checked before the handler runs, so a handler may index its first minArgs arguments without
    // testing the size itself.
    if (args.size() < command.minArgs || args.size() > command.maxArgs)
        return ScriptOutcome::Error("usage: " + command.usage);
    return command.run(args);
}

int ScriptDriver::Run(std::istream& script, std::ostream& out, std::ostream& err) {
    std::string text;
    // Blank and comment-only lines are skipped but still counted, so a reported number matches the
    // line in the script.
    for (int number = 1; std::getline(script, text); ++number) {
        const ScriptLine line = ScriptLine::Parse(number, text);
        if (line.blank()) continue;
        const ScriptOutcome outcome = Execute(line);
        // Printed before the outcome's kind is looked at, so a command that fails still shows its
        // lines ahead of the error message.
        for (const auto& printed : outcome.output) out << printed << '\n';
        // A harness that kills the program reads what it printed up to the kill.
        if (!outcome.output.empty()) out.flush();
        switch (outcome.kind) {
            case ScriptOutcome::Kind::Continue: break;
            case ScriptOutcome::Kind::Stop: out.flush(); return kRanThrough;
            case ScriptOutcome::Kind::ScriptError:
                Report(out, err, "script error", number, outcome.message);
                return kScriptError;
            case ScriptOutcome::Kind::ExpectationFailed:
                Report(out, err, "expectation failed", number, outcome.message);
                return kExpectationFailed;
        }
    }
    out.flush();
    return kRanThrough;
}

int ScriptDriver::RunFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    std::ifstream script(file);
    // No line has been read yet, so this script error carries no line number.
    if (!script) {
        err << "script error: cannot read the script \"" << file.string() << "\"" << std::endl;
        return kScriptError;
    }
    return Run(script, out, err);
}

}  // namespace plat
