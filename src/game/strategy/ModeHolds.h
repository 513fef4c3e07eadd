#pragma once
#include "game/strategy/HoldSums.h"

// The best hold of a dealt hand for a whole round of the multi modes, from
// the sums of pay and of wins its holds draw to (HoldSums), in credits of one
// hand's bet. The machines' own rules set the value of a hold:
// - multi-hand: the hand itself draws from the unseen cards; each of the
//   hands - 1 extra hands draws from every card the hold does not keep and,
//   when that wins, is filled once more with chance 1 in 2, so it pays its
//   mean m times (1 + its chance to win) / 2;
// - strike ladder: the level's pay plus, when the hand wins, goOnValue: what
//   reaching the next level is worth in credits of this level's pays.
class ModeHolds {
public:
    struct Best {
        unsigned held = 0;
        double value = 0;
    };

    static double MultiPlayValue(const HoldSums& pay, const HoldSums& wins, unsigned held, int hands);
    static Best BestMultiPlay(const HoldSums& pay, const HoldSums& wins, int hands);
    static double StrikeValue(const HoldSums& pay, const HoldSums& wins, unsigned held, double goOnValue);
    static Best BestStrike(const HoldSums& pay, const HoldSums& wins, double goOnValue);
};
