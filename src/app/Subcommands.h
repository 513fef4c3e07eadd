#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// `vpoker NAME ARGS...`: commands that print what the game's rules say and
// end, without a window or a script. Each returns the program's exit status
// (2 for bad arguments, with one line on err).
struct Subcommand {
    const char* name;
    const char* usage;  // "eval CARD CARD CARD CARD CARD"
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    const char* summary = "";  // one line for `vpoker --help`
    // What `vpoker NAME --help` adds below the usage: what it prints, line by line.
    const char* details = "";
    unsigned options = 0;  // the RulesArguments options it takes, described below the details
};

inline constexpr int kBadArguments = 2;

// Refuses a subcommand's arguments: "vpoker NAME: problem" on err, and the status for bad arguments.
int RefuseArguments(std::ostream& err, const char* name, const std::string& problem);

// The table the program dispatches on; a new subcommand is one entry here.
const std::vector<Subcommand>& Subcommands();
const Subcommand* FindSubcommand(const std::string& name);

