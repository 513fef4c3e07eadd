#pragma once
#include <array>
#include <cstdint>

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
};
