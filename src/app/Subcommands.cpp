/*
 * Holds the table of subcommands that lookup, dispatch and the help texts share. An entry joins a
 * name to its handler, its help wording and the mask of options described under it. The table is
 * built on the first call and lives until the program ends, so pointers and references into it can
 * be kept.
 */
#include "app/Subcommands.h"

#include "app/AnalyzeCommand.h"
#include "app/EvalCommand.h"
#include "app/GamesCommand.h"
#include "app/PaytableCommand.h"

#include <ostream>

namespace {
// Appended to the details of the commands that take cards.
constexpr const char* kCards = "A card is a rank (2-9, T or 10, J, Q, K, A) and a suit (s, h, c, d): As, Th, 2c.\n";
}  // namespace

const std::vector<Subcommand>& Subcommands() {
    // Static because the table below keeps only c_str() pointers into these strings; as plain
    // locals they would be gone after the first call. The std::string wrapper is needed too, since
    // a literal and a const char* can't be joined with +.
    static const std::string evalDetails = std::string(
        "Every win the five cards make in the game, in the order the rules check them, one\n"
        "\"<WinType> <coins>\" line each, then \"best <WinType> <coins>\": the win the table pays.\n"
        "The amounts are coins: the pay table's credits for the level, times the bet.\n") + kCards;
    // The 32 holds are two choices, held or drawn, for each of five cards: 2 to the power of 5.
    static const std::string analyzeDetails = std::string(
        "Works out exactly, with the game's own evaluator, what perfect play gives per credit bet.\n"
        "Without --hand: \"return=<pay back per credit bet>\" (above 1 the table pays more than it\n"
        "takes), then one line per row of the pay table, \"<WinType> probability=<p>\n"
        "contribution=<its part of the return>\", and \"NONE probability=<p>\" for the hands that lose.\n"
        "With --hand: the 32 ways to hold the five cards, best first, \"<mask> ev=<pay per credit>\".\n"
        "The mask has one digit per card in the order given, 1 held and 0 drawn again:\n"
        "\"11000 ev=1.5\" keeps the first two cards, \"00000\" draws five new ones.\n") + kCards;
    // The program's help lists the entries in this order. Usage text has an effect as well: the
    // word GAME in it adds the line on game ids to the subcommand's help. "games" gives no
    // options, so its mask stays 0 and no option is described.
    static const std::vector<Subcommand> table{
        {"analyze", "analyze GAME [--level N] [--hand C1 C2 C3 C4 C5]", &RunAnalyzeCommand,
         "the return of perfect play, or the value of every hold of a hand", analyzeDetails.c_str(),
         kAnalyzeOptions},
        {"eval", "eval GAME [--level N] [--bet COINS] C1 C2 C3 C4 C5", &RunEvalCommand,
         "every win five cards make in a game, in coins", evalDetails.c_str(), kEvalOptions},
        {"games", "games", &RunGamesCommand, "the thirty games, with their mode, wild rank and name",
         "One line per game, in the order of the lobby's lists:\n"
         "  <game> mode=<NormalPlay|MultiPlay|MultiStrike> wild=<None|_2|_J> name=\"<display name>\"\n"},
        {"paytable", "paytable GAME [--mode NormalPlay|MultiPlay|MultiStrike] [--bet COINS] [--level N]",
         &RunPaytableCommand, "a game's pay table as the table shows it",
         "The pay table as that mode's table shows it at the bet and level:\n"
         "  title=<the game's title>\n"
         "  wild=<the wild rank as a CardType, None when no card is wild>\n"
         "  <row>|<five amounts>     one line per row shown, top first: NormalPlay shows the credits\n"
         "                          paid at BET 1 ... BET 5, the other modes the coins paid at five\n"
         "                          bets of the ladder from --bet on\n"
         "  marker=<the level whose column is marked>\n"
         "Amounts read as the table shows them: in full with grouped digits (\"2,500\"), or short\n"
         "(\"2.5K\", \"1.5M\") where the full figure does not fit its column. --bet must be a bet of\n"
         "the ladder (100, 200, 300, 500, 750, 1000, ...).\n",
         kPaytableOptions},
    };
    return table;
}

const Subcommand* FindSubcommand(const std::string& name) {
    // The name must match exactly, case included. Going by reference matters, as the address
    // returned has to be that of the table's entry and not of a copy.
    for (const auto& subcommand : Subcommands())
        if (name == subcommand.name) return &subcommand;
    return nullptr;
}

// Gives back the exit status, so a handler can print the problem and return in one statement.
int RefuseArguments(std::ostream& err, const char* name, const std::string& problem) {
    err << "vpoker " << name << ": " << problem << std::endl;
    return kBadArguments;
}
