#include "app/EvalCommand.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "app/RulesArguments.h"
#include "app/RulesTable.h"
#include "app/Subcommands.h"
#include "game/cards/CardData.h"
#include "game/cards/HandText.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"

namespace {

// Cards are made once the table exists, so they take its suit pictures.
std::vector<CardPtr> MakeCards(const HandText& hand) {
    std::vector<CardPtr> cards;
    for (const auto& [rank, suit] : hand.cards) cards.push_back(std::make_shared<const CardData>(rank, suit));
    return cards;
}

std::int64_t LargestPay(const PayTable& table) {
    std::int64_t largest = 1;
    for (const auto& [type, pays] : table.dicWin)
        largest = std::max(largest, *std::max_element(pays.begin(), pays.end()));
    return largest;
}

void PrintWin(std::ostream& out, const Win& win) { out << EnumName(win.winType) << ' ' << win.winCoins << '\n'; }

int Fail(std::ostream& err, const std::string& problem) { return RefuseArguments(err, "eval", problem); }
}  // namespace

int RunEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = RulesArguments::Parse(args, kEvalOptions);
    if (!parsed.request) return Fail(err, parsed.error);
    const RulesRequest& request = *parsed.request;
    RulesTable table(PlayMode::NormalPlay);
    table.Open(request.game, request.level, request.bet);
    if (request.bet > std::numeric_limits<std::int64_t>::max() / LargestPay(table.payTable()))
        return Fail(err, "--bet " + std::to_string(request.bet) + " is too large: its pays would not fit in 64 bits");
    const HandText hand = HandText::Parse(request.rest);
    if (!hand.error.empty()) return Fail(err, hand.error);
    for (const Win& win : Win::CheckWinUseCardData(MakeCards(hand))) PrintWin(out, win);
    out << "best ";
    PrintWin(out, Win::GetMaxWin(table.payTable()));
    return 0;
}
