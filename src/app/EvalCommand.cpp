/*
 * Scores five cards by one game's pay table and prints each win, then the best one. Every refusal
 * returns through Fail before anything is written to out, so a refused call leaves no partial
 * result.
 */
#include "app/EvalCommand.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "app/RulesArguments.h"
#include "app/Subcommands.h"
#include "game/poker/Evaluator.h"
#include "game/poker/HandText.h"
#include "game/poker/PayTableCatalogue.h"

namespace {

void PrintWin(std::ostream& out, const poker::HandWin& win) { out << EnumName(win.type) << ' ' << win.coins << '\n'; }

int Fail(std::ostream& err, const std::string& problem) { return RefuseArguments(err, "eval", problem); }
}  // namespace

int RunEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = RulesArguments::Parse(args, kEvalOptions);
    if (!parsed.request) return Fail(err, parsed.error);
    const RulesRequest& request = *parsed.request;
    GameTable table = PayTableCatalogue::GetBuilder(request.game)();
    // Dividing the limit keeps the check itself from overflowing: with a largest pay of 4000, bets
    // up to 2305843009213693 pass. The floor of 1 avoids a division by zero. This must come before
    // the rows are moved into the evaluator below.
    if (request.bet > std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(1, table.rows.LargestPay()))
        return Fail(err, "--bet " + std::to_string(request.bet) + " is too large: its pays would not fit in 64 bits");
    const HandText hand = HandText::Parse(request.rest);
    if (!hand.error.empty()) return Fail(err, hand.error);
    const poker::Evaluator rules(std::move(table.rows), table.wild);
    const poker::HandWins wins = rules.Wins(hand.AsHand(), {.level = request.level, .coinsPerCredit = request.bet});
    for (const poker::HandWin& win : wins) PrintWin(out, win);
    out << "best ";
    PrintWin(out, rules.Best(wins));
    return 0;
}
