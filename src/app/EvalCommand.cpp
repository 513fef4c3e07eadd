#include "app/EvalCommand.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "app/RulesArguments.h"
#include "app/RulesTable.h"
#include "game/cards/CardData.h"
#include "game/cards/PayTable.h"
#include "game/cards/Win.h"

namespace {
constexpr int kBadArguments = 2;
constexpr std::size_t kHandSize = 5;
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "shcd";

struct Hand {
    std::vector<CardPtr> cards;
    std::string error;
};

std::optional<std::pair<CardType, int>> ParseCard(const std::string& text) {
    const bool ten = text.size() == 3 && text.starts_with("10");
    if (text.size() != 2 && !ten) return std::nullopt;
    const std::size_t rank = ten ? kRanks.find('T') : kRanks.find(text[0]);
    const std::size_t suit = kSuits.find(text.back());
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return std::pair{static_cast<CardType>(rank), static_cast<int>(suit)};
}

// Cards are made once the table exists, so they take its suit pictures.
Hand ParseHand(const std::vector<std::string>& texts) {
    if (texts.size() != kHandSize) return {{}, "needs five cards, not " + std::to_string(texts.size())};
    Hand hand;
    std::set<std::pair<CardType, int>> seen;
    for (const std::string& text : texts) {
        const auto card = ParseCard(text);
        if (!card)
            return {{}, "malformed card \"" + text + "\" (a rank 2-9, T or 10, J, Q, K, A, then a suit s, h, c or d)"};
        if (!seen.insert(*card).second) return {{}, "card \"" + text + "\" given twice"};
        hand.cards.push_back(std::make_shared<const CardData>(card->first, card->second));
    }
    return hand;
}

std::int64_t LargestPay(const PayTable& table) {
    std::int64_t largest = 1;
    for (const auto& [type, pays] : table.dicWin)
        largest = std::max(largest, *std::max_element(pays.begin(), pays.end()));
    return largest;
}

void PrintWin(std::ostream& out, const Win& win) { out << EnumName(win.winType) << ' ' << win.winCoins << '\n'; }

int Fail(std::ostream& err, const std::string& problem) {
    err << "vpoker eval: " << problem << std::endl;
    return kBadArguments;
}
}  // namespace

int RunEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = RulesArguments::Parse(args, RulesArguments::kLevel | RulesArguments::kBet);
    if (!parsed.request) return Fail(err, parsed.error);
    const RulesRequest& request = *parsed.request;
    RulesTable table(PlayMode::NormalPlay);
    table.Open(request.game, request.level, request.bet);
    if (request.bet > std::numeric_limits<std::int64_t>::max() / LargestPay(table.payTable()))
        return Fail(err, "--bet " + std::to_string(request.bet) + " is too large: its pays would not fit in 64 bits");
    const Hand hand = ParseHand(request.rest);
    if (!hand.error.empty()) return Fail(err, hand.error);
    for (const Win& win : Win::CheckWinUseCardData(hand.cards)) PrintWin(out, win);
    out << "best ";
    PrintWin(out, Win::GetMaxWin(table.payTable()));
    return 0;
}
