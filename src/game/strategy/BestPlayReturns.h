#pragma once
#include <optional>

#include "game/poker/LevelScene.h"

// The return of perfect play of each single-hand game's own table at bet
// levels 1-5, as the strategy analyzer works it out (`vpoker analyze GAME
// --level N`; a test holds the two together). Written down so the table shows
// its figure at once, even on a slow phone.
class BestPlayReturns {
public:
    // Nothing for a game played in the multi modes only.
    static std::optional<double> Of(LevelScene game, int level);
};
