#include "app/PaytableCommand.h"

#include <ostream>

#include "app/RulesArguments.h"
#include "app/Subcommands.h"
#include "engine/ui/NumberFormat.h"
#include "game/cards/MyExtension.h"
#include "game/poker/BetLadder.h"
#include "game/poker/DisplayNames.h"
#include "game/poker/ModeOfGame.h"
#include "game/poker/PayTableCatalogue.h"

namespace {
constexpr int kColumns = 5;

bool IsRung(std::int64_t bet) { return BetLadder::RungOf(BetLadder::kRungs, bet) >= 0; }

// What the table shows for a game: on the single-hand felt each row's credits
// at the five bet levels in full; in the multi modes' panel, which pay level 1
// only, its coins at the bet and the next four rungs up, in short form.
void PrintTable(std::ostream& out, const RulesRequest& request, PlayMode mode) {
    const GameTable table = PayTableCatalogue::GetBuilder(request.game)();
    const bool credits = mode == PlayMode::NormalPlay;
    const auto bets = BetLadder::ColumnBets(request.bet);
    out << "title=" << poker::GameName(request.game) << '\n';
    out << "wild=" << EnumName(table.wild) << '\n';
    for (const auto& [type, pays] : table.rows) {
        out << poker::HandName(type, table.wild);
        for (std::size_t k = 0; k < kColumns; ++k)
            out << '|'
                << (credits ? eng::NumberFormat::N0(pays[k]) : MyExtension::ToShortForm(pays[0] * bets[k]));
        out << '\n';
    }
    out << "marker=" << request.level << '\n';
}

int Fail(std::ostream& err, const std::string& problem) { return RefuseArguments(err, "paytable", problem); }
}  // namespace

int RunPaytableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = RulesArguments::Parse(args, kPaytableOptions);
    if (!parsed.request) return Fail(err, parsed.error);
    const RulesRequest& request = *parsed.request;
    if (!request.rest.empty()) return Fail(err, "unexpected argument \"" + request.rest.front() + "\"");
    if (const std::string problem = RulesArguments::LevelProblem(request); !problem.empty()) return Fail(err, problem);
    if (!IsRung(request.bet))
        return Fail(err, "--bet " + std::to_string(request.bet) +
                             " is not a bet of the ladder (100, 200, 300, 500, 750, 1000, ...)");
    PrintTable(out, request, request.mode.value_or(ModeOfGame(request.game)));
    return 0;
}
