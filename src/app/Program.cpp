/*
 * Parses the arguments once and hands the result to the code for its mode, returning that code's
 * status. Unreadable arguments, an unknown command and a window the build lacks each give one line
 * on err and kBadArguments.
 */
#include "app/Program.h"

#include <ostream>

#include "app/ProgramHelp.h"
#include "app/Subcommands.h"

namespace {
int RunSubcommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const Subcommand* subcommand = FindSubcommand(line.subcommand);
    if (!subcommand) {
        err << "vpoker: unknown command \"" << line.subcommand << "\" (see vpoker --help)" << std::endl;
        return kBadArguments;
    }
    // Checked before run, so a request for help never reaches the subcommand's own argument
    // parsing.
    if (AsksForHelp(line.subcommandArgs)) {
        PrintSubcommandHelp(out, *subcommand);
        return 0;
    }
    return subcommand->run(line.subcommandArgs, out, err);
}
}  // namespace

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const ProgramBackends& backends) {
    const auto parsed = CommandLine::Parse(args);
    if (!parsed.line) {
        err << "vpoker: " << parsed.error << " (see vpoker --help)" << std::endl;
        return kBadArguments;
    }
    const CommandLine& line = *parsed.line;
    switch (line.mode) {
        case CommandLine::Mode::Help: PrintProgramHelp(out); return 0;
        case CommandLine::Mode::Headless: return RunHeadless(line, backends.openRecorder, out, err);
        case CommandLine::Mode::Subcommand: return RunSubcommand(line, out, err);
        // The other modes have all returned by now, so only a window request reaches the check
        // below, which must precede the call because an empty std::function throws when called.
        case CommandLine::Mode::Window: break;
    }
    if (!backends.runWindow) {
        err << "vpoker: this build has no window; run it with --headless --script FILE" << std::endl;
        return kBadArguments;
    }
    return backends.runWindow(line);
}
