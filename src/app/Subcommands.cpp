/*
 * Holds the table of subcommands that both the help text and the dispatch read, with the lookup by
 * name and the common form of a refusal.
 */
#include "app/Subcommands.h"

#include "app/AnalyzeCommand.h"
#include "app/EvalCommand.h"
#include "app/PaytableCommand.h"

#include <ostream>

const std::vector<Subcommand>& Subcommands() {
    // Built on the first call and kept until the program ends, so the pointers FindSubcommand
    // hands out stay valid.
    static const std::vector<Subcommand> table{
        {"analyze", "analyze GAME [--level N] [--hand C1 C2 C3 C4 C5]", &RunAnalyzeCommand},
        {"eval", "eval GAME [--level N] [--bet COINS] C1 C2 C3 C4 C5", &RunEvalCommand},
        {"paytable", "paytable GAME [--mode NormalPlay|MultiPlay|MultiStrike] [--bet COINS] [--level N]",
         &RunPaytableCommand},
    };
    return table;
}

const Subcommand* FindSubcommand(const std::string& name) {
    for (const auto& subcommand : Subcommands())
        if (name == subcommand.name) return &subcommand;
    // Null tells the caller that the name is unknown; the match is exact, including case.
    return nullptr;
}

int RefuseArguments(std::ostream& err, const char* name, const std::string& problem) {
    err << "vpoker " << name << ": " << problem << std::endl;
    return kBadArguments;
}
