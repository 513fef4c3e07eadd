#pragma once
#include <cstdint>
#include <vector>

#include "game/poker/LevelScene.h"

// What the player has played, per game and in all: hands, coins bet and won,
// the best round, and the coins that holds worse than the best one gave up on
// average (counted only for hands whose values were worked out). Kept in the
// settings store as decimal texts, one key per figure and game, written in the
// caller's settings transaction with the coins they go with.
struct PlayFigures {
    LevelScene game = LevelScene::LoadScene;  // LoadScene for the totals
    std::int64_t hands = 0;
    std::int64_t coinsBet = 0;
    std::int64_t coinsWon = 0;
    std::int64_t bestWin = 0;
    std::int64_t holdCostCents = 0;  // hundredths of a coin

    // Coins won per coin bet; 0 before the first bet.
    double ReturnSoFar() const;
};

class PlayStats {
public:
    static void AddHands(LevelScene game, std::int64_t hands, std::int64_t coinsBet);
    static void AddWin(LevelScene game, std::int64_t coins);
    static void AddHoldCost(LevelScene game, double coins);

    static PlayFigures Of(LevelScene game);
    // The games played, most hands first, and their sum.
    static std::vector<PlayFigures> Games();
    static PlayFigures Totals();
    // Forgets every figure of every game, in one transaction.
    static void Reset();
};
