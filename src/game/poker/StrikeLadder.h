#pragma once
#include <cstdint>

#include "game/poker/Dealer.h"
#include "game/poker/HandJudge.h"
#include "game/poker/RoundRecord.h"

namespace poker {

// The multi-strike game's ladder: four levels paid for at the first deal.
// Level n pays its win times 2^n; a win moves play up a level, and so does a
// loss on a level where a free pass turned up; any other loss ends the round.
class StrikeLadder {
public:
    static constexpr int kLevels = 4;
    // A wild card that comes up is chosen again with even odds.
    static constexpr int kWildRedrawOdds = 2;
    // Each dealt card finds the free pass with this chance in percent.
    static constexpr float kFreePassPercent = 2.5f;

    // What a level's draw leads to.
    enum class Step { Paid, Passed, Over };

    // The whole ladder's cost for one hand's.
    static std::int64_t Cost(std::int64_t handCost) { return handCost * kLevels; }
    // A win on the level: its coins times 2^level.
    static std::int64_t LevelPay(std::int64_t winCoins, int level);
    static Step After(const HandWin& win, bool freePass);
    // The level after this one; 0 once the ladder is complete.
    static int NextLevel(int level) { return (level + 1) % kLevels; }
    // A pass turns up only below the last level, one per level at most.
    static bool FreePassMayTurnUp(int level, bool passPending) { return level != kLevels - 1 && !passPending; }

    // A level's hand and the place its free pass turned up at (-1: none).
    struct LevelDeal {
        Hand hand;
        int freePassAt = -1;
    };
    // Deals the level's hand; each card dealt may bring the free pass, until one has.
    static LevelDeal DealLevel(Dealer& dealer, Chance& chance, int level, bool passPending);

    // The round moved up to a level with what the levels below won: the drawn
    // hand joins the levels below; nothing is dealt on the new level yet.
    static RoundRecord AtLevel(const RoundRecord& round, int level, std::int64_t wonBelow);
};

}  // namespace poker
