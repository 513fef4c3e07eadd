/*
 * Finds and prices the wins of five cards. The pay rows first choose a chain of rules; each
 * evaluation counts the ranks, tests for a flush and runs that chain over the shared facts,
 * collecting win types. Pricing then looks each type up in the same rows, and the best is picked
 * by coins and row order. Rows and chain must therefore belong together.
 */
#include "game/poker/Evaluator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/poker/RankCountMap.h"
#include "game/poker/WinRules.h"

namespace poker {
namespace {

// Rule of each WinType, by value; the wild royal shares the royal's rule.
constexpr std::array<LevelRule, 24> kRuleOfType{
    nullptr,
    &rules::CheckRoyalFlush,
    &rules::CheckStraightFlush,
    &rules::Check4OfAKind,
    &rules::CheckFullHouse,
    &rules::CheckFlush,
    &rules::CheckStraight,
    &rules::Check3OfAKind,
    &rules::CheckTwoPair,
    &rules::CheckJacksOrBetter,
    &rules::Check4_Aces,
    &rules::Check4_2s3s4s,
    &rules::Check4_5sThruKings,
    &rules::Check4_JsQsKs,
    &rules::Check4_2sThru10s,
    &rules::Check4_AcesWithAny234,
    &rules::Check4_2s3s4sWithAnyA234,
    &rules::CheckRoyalFlushNoDeuces,
    &rules::Check4_Deuces,
    &rules::CheckRoyalFlush,
    &rules::Check5OfAKind,
    &rules::CheckKingsOrBetter,
    &rules::Check4_DeucesWithAce,
    &rules::Check5ACES,
};

// Wild cards fit any suit: the natural cards must all share the suit of the last of them.
bool IsFlush(const Hand& hand, CardType wild) {
    // With nothing but wild cards no suit is ever set, and the test below still passes: such a
    // hand counts as a flush.
    int referenceSuit = 0;
    for (const Card& card : hand)
        if (card.rank != wild) referenceSuit = card.suit;
    return std::all_of(hand.begin(), hand.end(),
                       [&](const Card& card) { return card.rank == wild || card.suit == referenceSuit; });
}

RankCountMap CountRanks(const Hand& hand, CardType wild) {
    RankCountMap map(wild);
    for (const Card& card : hand) map.Add(card.rank);
    return map;
}

}  // namespace

// A type's value is its index in the rule table, so the loop starts at 1 to pass over the null
// entry. The chain follows type order, whatever order the rows are in.
LevelDelegate RuleChainFor(const WinPayMap& rows) {
    LevelDelegate chain;
    for (std::size_t type = 1; type < kRuleOfType.size(); ++type)
        if (rows.Contains(static_cast<WinType>(type))) chain.push_back(kRuleOfType[type]);
    return chain;
}

FoundWins FindWins(const Hand& hand, const WinPayMap& rows, CardType wild, const LevelDelegate& chain) {
    const RankCountMap map = CountRanks(hand, wild);
    // The facts refer to the local map and to the caller's hand and rows, so they are valid only
    // during this call.
    const HandFacts facts{map, IsFlush(hand, wild), hand, rows};
    FoundWins found;
    for (LevelRule rule : chain) rule(facts, found);
    return found;
}

// A found type without a row is dropped. A row paying 9 credits at the bet's level, at 100 coins
// per credit, gives 900.
HandWins PriceWins(std::span<const WinType> found, const WinPayMap& rows, Bet bet) {
    HandWins wins;
    for (WinType type : found)
        if (const PayRow* pays = rows.Find(type)) wins.push_back({type, (*pays)[bet.Column()] * bet.coinsPerCredit});
    return wins;
}

HandWin BestWin(std::span<const HandWin> wins, const WinPayMap& rows) {
    const HandWin* best = nullptr;
    // Starting from 0 with >= lets a win priced at 0 coins still count as a win.
    for (const HandWin& win : wins)
        if (win.coins >= (best ? best->coins : 0)) best = &win;
    if (!best) return {};
    // Settles ties by row order: with wins of 25, 40 and 40 coins, the 40 whose row comes first is
    // returned.
    for (const auto& row : rows)
        for (const HandWin& win : wins)
            if (win.coins == best->coins && win.type == row.first) return win;
    return *best;
}

// The chain is built from the member rows_, since the parameter has been moved from by then; this
// needs rows_ declared before chain_.
Evaluator::Evaluator(WinPayMap rows, CardType wild)
    : rows_(std::move(rows)), wild_(wild), chain_(RuleChainFor(rows_)) {}

HandWins Evaluator::Wins(const Hand& hand, Bet bet) const { return PriceWins(Find(hand), rows_, bet); }

}  // namespace poker
