#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The thirty fixed bets a player chooses the coins per credit from, bottom
// rung first, and the bet every player starts on.
struct BetLadder {
    static constexpr std::int64_t kStartBet = 100;
    // Rung 28 follows the millions' 1, 2.5, 3, 5, 7.5 steps: 30,000,000.
    static constexpr std::array<std::int64_t, 30> kRungs{
        100,      200,      300,      500,      750,        //
        1000,     2000,     3000,     5000,     7500,       //
        10000,    20000,    30000,    50000,    75000,      //
        100000,   200000,   300000,   500000,   750000,     //
        1000000,  2500000,  3000000,  5000000,  7500000,    //
        10000000, 25000000, 30000000, 50000000, 100000000,  //
    };
    static constexpr int kRungCount = static_cast<int>(kRungs.size());

    // The index of the first rung holding this bet; -1 when none does.
    static int RungOf(std::span<const std::int64_t> rungs, std::int64_t bet);
    // The bet `offset` rungs up from this bet's rung, held within the ladder;
    // the bet itself on a ladder without rungs.
    static std::int64_t NextBet(std::span<const std::int64_t> rungs, std::int64_t bet, int offset);
    // The bet and the next four rungs up from it: the bets the columns of a
    // multi-mode pay table are for.
    static std::array<std::int64_t, 5> ColumnBets(std::int64_t bet, std::span<const std::int64_t> rungs = kRungs);
    // How many bottom rungs a player of this level may bet: a new one every
    // fourth level (floor(level / 4) + 1, at most all of them).
    static int UnlockedRungCount(int playerLevel);
    // The first player level at which the rung of that index (from 0) unlocks.
    static int UnlockLevel(int index);
};

namespace poker {

inline constexpr int kBetLevels = 5;

// What a hand is priced at: the bet level 1-5 (the pay rows' column) and the
// coins one credit is worth (the chosen rung of the ladder).
struct Bet {
    int level = 1;
    std::int64_t coinsPerCredit = BetLadder::kStartBet;

    // The rows' entry the level pays from; a level out of 1-5 pays from the nearest.
    std::size_t Column() const { return static_cast<std::size_t>(std::clamp(level, 1, kBetLevels) - 1); }
    // The cost of one hand.
    std::int64_t Coins() const { return coinsPerCredit * level; }
};

}  // namespace poker
