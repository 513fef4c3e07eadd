#pragma once
#include <iosfwd>
#include <string>
#include <vector>

struct Subcommand;

// `vpoker --help`: the usage, the options, then one line per subcommand of the table.
void PrintProgramHelp(std::ostream& out);
// `vpoker NAME --help`: its usage, what it prints, the arguments it takes.
void PrintSubcommandHelp(std::ostream& out, const Subcommand& subcommand);
// A subcommand's arguments ask for its help instead of a run.
bool AsksForHelp(const std::vector<std::string>& args);
