/*
 * Answers one analyze request by checking the arguments in full, building the rules and analyzer
 * for the chosen game, and printing either the holds of a given hand or the figures of perfect
 * play. Every refusal goes through one helper and returns before anything is written to the output
 * stream, so a failed call leaves only an error.
 */
#include "app/AnalyzeCommand.h"

#include <cstdio>
#include <ostream>
#include <utility>

#include "app/RulesArguments.h"
#include "app/Subcommands.h"
#include "game/poker/HandText.h"
#include "game/poker/PayTableCatalogue.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace {
constexpr int kTableLevels = 5;

std::string Fixed8(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8f", value);
    return text;
}

// Significant digits keep rare rows readable: 0.000024758268 prints as 2.4758268e-05, where eight
// decimals would leave 0.00002476.
std::string Significant10(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

void PrintPerfectPlay(std::ostream& out, const PerfectPlay& play) {
    out << "return=" << Fixed8(play.returnRate) << '\n';
    for (const RowOdds& row : play.rows)
        out << EnumName(row.winType) << " probability=" << Significant10(row.probability)
            << " contribution=" << Significant10(row.contribution) << '\n';
    out << "NONE probability=" << Significant10(play.noneProbability) << '\n';
}

// Keeps the order the analyzer returned; nothing is sorted here.
void PrintHolds(std::ostream& out, const std::vector<HoldValue>& holds) {
    for (const HoldValue& hold : holds) out << hold.MaskText() << " ev=" << Fixed8(hold.ev) << '\n';
}

// Reads one parsed card per code, so call it only once the hand has parsed without an error.
FiveCodes CodesOf(const HandText& hand) {
    FiveCodes codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = MakeCardCode(hand.cards[i].first, hand.cards[i].second);
    return codes;
}

int Fail(std::ostream& err, const std::string& problem) { return RefuseArguments(err, "analyze", problem); }
}  // namespace

int RunAnalyzeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = RulesArguments::Parse(args, kAnalyzeOptions);
    if (!parsed.request) return Fail(err, parsed.error);
    const RulesRequest& request = *parsed.request;
    // Checked before the cards, so a request with both a bad level and a bad hand reports the
    // level.
    if (const std::string problem = RulesArguments::LevelProblem(request); !problem.empty()) return Fail(err, problem);
    HandText hand;
    if (request.hand) {
        hand = HandText::Parse(request.rest);
        if (!hand.error.empty()) return Fail(err, hand.error);
    } else if (!request.rest.empty()) {
        // Without --hand, leftover words have no meaning and are refused rather than ignored.
        return Fail(err, "unexpected argument \"" + request.rest.front() + "\" (cards follow --hand)");
    }
    GameTable table = PayTableCatalogue::GetBuilder(request.game)();
    const EvaluatorRules rules(std::move(table.rows), table.wild, kTableLevels);
    const StrategyAnalyzer analyzer(rules);
    if (request.hand)
        PrintHolds(out, analyzer.HoldValues(CodesOf(hand), request.level));
    else
        PrintPerfectPlay(out, analyzer.Solve(request.level));
    return 0;
}
