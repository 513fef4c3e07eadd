/*
 * Prices a hold against the best one and adds the loss, in coins, to the statistics. Add tries at
 * once and queues a hold whose values are not ready; ValueWaiting has to be called later to try
 * the queue again.
 */
#include "game/machines/ModeHoldCosts.h"

#include <algorithm>

#include "game/machines/TableStrategy.h"
#include "game/progress/PlayStats.h"
#include "game/strategy/ModeAnalyzer.h"

void ModeHoldCosts::Add(const Hold& hold) {
    if (!Value(hold)) waiting_.push_back(hold);
}

void ModeHoldCosts::ValueWaiting() {
    std::erase_if(waiting_, [](const Hold& hold) { return Value(hold); });
}

bool ModeHoldCosts::Value(const Hold& hold) {
    const ModeAnalyzer* values = TableStrategy::ModeReady(hold.game, hold.mode);
    if (!values) return false;
    const double credits = values->HoldCost(hold.dealt, hold.held, hold.hands, hold.strikeLevel, hold.freePass);
    // Below this a hold is as good as the best (rounding of the values).
    constexpr double kSameValue = 1e-9;
    // A loss of 0.25 credits at 20 coins a credit counts as 5 coins.
    if (credits > kSameValue) PlayStats::AddHoldCost(hold.game, credits * static_cast<double>(hold.coinsPerCredit));
    // True even when nothing was lost, so the hold leaves the queue.
    return true;
}
