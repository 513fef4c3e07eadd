#pragma once
// The poker core: the rules of the game as a library, with no engine, scene
// or table behind it, and nothing static.
//
//   CardData, CardPtr, poker::Card, poker::Hand   (CardData.h) the card record
//       shared by pointer, and the rank-and-suit view the rules read
//   poker::BaseDeck(suits)                       (Deck.h) 52 cards, suit by suit
//   WinPayMap                                    (WinPayMap.h) a game's pay rows:
//       hand -> credits at bet levels 1-5, in display (and tie-break) order
//   poker::Bet                                   (BetLadder.h) a bet level 1-5 and
//       the coins per credit, with BetLadder's thirty rungs
//   poker::Evaluator                             (here) every win of five cards
//       under a table and a wild rank, priced at a bet, and the best of them
//
// Typical use:
//   const poker::Evaluator rules(table.rows, table.wild);
//   const poker::HandWins wins = rules.Wins(hand, {.level = 5, .coinsPerCredit = 100});
//   const poker::HandWin best = rules.Best(wins);
// The free functions below are the same steps for a caller that keeps its own
// rows and rule chain (the table's controller).
#include <cstdint>
#include <span>
#include <vector>

#include "game/poker/BetLadder.h"
#include "game/poker/CardData.h"
#include "game/poker/LevelDelegate.h"
#include "game/poker/WinPayMap.h"
#include "game/poker/WinType.h"

namespace poker {

// A winning hand priced at a bet.
struct HandWin {
    WinType type = WinType::NONE;
    std::int64_t coins = 0;

    bool operator==(const HandWin&) const = default;
};
using HandWins = std::vector<HandWin>;

// The rules of the hands the rows pay, in WinType order.
LevelDelegate RuleChainFor(const WinPayMap& rows);
// Every hand the chain finds in five cards, in chain order, unpriced.
FoundWins FindWins(const Hand& hand, const WinPayMap& rows, CardType wild, const LevelDelegate& chain);
// Each found hand at the bet: its row's credits at the bet level times the coins per credit.
HandWins PriceWins(std::span<const WinType> found, const WinPayMap& rows, Bet bet);
// The most coins; equal coins go to the hand whose row is listed first. NONE
// with 0 coins when there is no win.
HandWin BestWin(std::span<const HandWin> wins, const WinPayMap& rows);

// One game's rules: its rows, its wild rank (CardType::None for none) and
// the chain built for them.
class Evaluator {
public:
    Evaluator(WinPayMap rows, CardType wild);

    const WinPayMap& Rows() const { return rows_; }
    CardType Wild() const { return wild_; }

    FoundWins Find(const Hand& hand) const { return FindWins(hand, rows_, wild_, chain_); }
    HandWins Wins(const Hand& hand, Bet bet) const;
    HandWin Best(std::span<const HandWin> wins) const { return BestWin(wins, rows_); }

private:
    WinPayMap rows_;
    CardType wild_;
    LevelDelegate chain_;
};

}  // namespace poker
