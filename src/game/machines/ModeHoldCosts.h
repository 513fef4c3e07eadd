#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"

// The statistics' count of what the holds of the multi modes gave up against
// the best hold for the round: valued at the draw, or as soon as the game's
// values are worked out when the draw comes first.
class ModeHoldCosts {
public:
    struct Hold {
        LevelScene game;
        PlayMode mode;
        std::array<std::uint8_t, 5> dealt;  // card codes as the strategy reads them
        unsigned held;  // bit i: card i as dealt
        int hands;
        int strikeLevel;
        bool freePass;
        std::int64_t coinsPerCredit;
    };

    void Add(const Hold& hold);
    // Values the holds that waited, once their game's values are ready.
    void ValueWaiting();

private:
    static bool Value(const Hold& hold);

    std::vector<Hold> waiting_;
};
