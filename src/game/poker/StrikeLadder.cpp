/*
 * Holds the steps of the multi-strike ladder: paying, judging and dealing a level, and moving the
 * record to the next.
 */
#include "game/poker/StrikeLadder.h"

#include "game/poker/Coins.h"

namespace poker {

std::int64_t StrikeLadder::LevelPay(std::int64_t winCoins, int level) { return DoubledCoins(winCoins, level); }

// A win decides first, so a free pass matters only for a losing hand.
StrikeLadder::Step StrikeLadder::After(const HandWin& win, bool freePass) {
    if (win.coins > 0) return Step::Paid;
    return freePass ? Step::Passed : Step::Over;
}

StrikeLadder::LevelDeal StrikeLadder::DealLevel(Dealer& dealer, Chance& chance, int level, bool passPending) {
    LevelDeal deal;
    // Once a pass is placed, the remaining cards make no further roll.
    deal.hand = dealer.Deal([&](int position) {
        if (deal.freePassAt < 0 && FreePassMayTurnUp(level, passPending) && chance.Range(0.0f, 100.0f) < kFreePassPercent)
            deal.freePassAt = position;
    });
    return deal;
}

RoundRecord StrikeLadder::AtLevel(const RoundRecord& round, int level, std::int64_t wonBelow) {
    RoundRecord next = round;
    // The size test keeps a hand already stored from being added twice; this must precede the
    // reset of drawn.
    if (next.drawn && static_cast<int>(next.levelsBelow.size()) < level) next.levelsBelow.push_back(*next.drawn);
    next.strike = level;
    next.strikeWin = wonBelow;
    next.freePass = false;
    next.dealt.reset();
    next.held = {};
    next.drawn.reset();
    return next;
}

}  // namespace poker
