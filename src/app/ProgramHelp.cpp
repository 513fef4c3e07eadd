/*
 * Writes the two help texts, the program's and one subcommand's, out of the subcommand table and
 * the option descriptions, so wording changes belong in those and not here. AsksForHelp only scans
 * the arguments; the caller picks which text to print.
 */
#include "app/ProgramHelp.h"

#include <algorithm>
#include <ostream>

#include "app/CommandLine.h"
#include "app/RulesArguments.h"
#include "app/Subcommands.h"

namespace {
constexpr std::size_t kUsageColumn = 12;

std::string Padded(const std::string& text, std::size_t width) {
    // A text that fills the column still gets one space, so it can't run into the summary; "games"
    // gets 12 - 5 = 7 spaces.
    return text + std::string(width > text.size() ? width - text.size() : 1, ' ');
}

std::string GameLine() {
    std::string line = "  GAME         a game id, as JACKS_OR_BETTER or DEUCES_WILD";
    if (FindSubcommand("games")) line += " (vpoker games lists them all)";
    return line + '\n';
}
}  // namespace

void PrintProgramHelp(std::ostream& out) {
    out << CommandLine::Usage() << "\nCommands (vpoker COMMAND --help for more):\n";
    for (const Subcommand& subcommand : Subcommands())
        out << "  " << Padded(subcommand.name, kUsageColumn) << subcommand.summary << '\n';
}

void PrintSubcommandHelp(std::ostream& out, const Subcommand& subcommand) {
    out << "usage: vpoker " << subcommand.usage << "\n\n";
    out << subcommand.details;
    // The usage string decides, case included: "games" holds no "GAME" and gets no such line.
    if (std::string(subcommand.usage).find("GAME") != std::string::npos) out << '\n' << GameLine();
    out << RulesArguments::Help(subcommand.options);
}

bool AsksForHelp(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
}
