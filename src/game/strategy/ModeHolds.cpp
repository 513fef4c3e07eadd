/*
 * Values a hold as mean pay plus what the mode adds, extra hands or the worth of moving up, and
 * tries all 32 holds for the best.
 */
#include "game/strategy/ModeHolds.h"

using namespace hold_math;

namespace {
template <class ValueOf>
ModeHolds::Best BestOf(ValueOf&& valueOf) {
    ModeHolds::Best best{0, valueOf(0u)};
    // Starts from hold 0, which throws every card away; the strict comparison keeps the
    // lowest-numbered hold on a tie.
    for (unsigned held = 1; held < kHolds; ++held)
        if (const double value = valueOf(held); value > best.value) best = {held, value};
    return best;
}

double PerDraw(std::int64_t sum, std::int64_t draws) { return static_cast<double>(sum) / static_cast<double>(draws); }
}  // namespace

double ModeHolds::MultiPlayValue(const HoldSums& pay, const HoldSums& wins, unsigned held, int hands) {
    const double main = PerDraw(pay.unseen[held], DrawsFor(held));
    const double extraMean = PerDraw(pay.allOthers[held], DrawsFromAllOthers(held));
    const double extraWinChance = PerDraw(wins.allOthers[held], DrawsFromAllOthers(held));
    // With 3 hands, a main mean of 0.9, an extra mean of 0.8 and a win chance of 0.4, this gives
    // 0.9 + 2 * 0.8 * 1.4 / 2 = 2.02.
    return main + (hands - 1) * extraMean * (1 + extraWinChance) / 2;
}

ModeHolds::Best ModeHolds::BestMultiPlay(const HoldSums& pay, const HoldSums& wins, int hands) {
    return BestOf([&](unsigned held) { return MultiPlayValue(pay, wins, held, hands); });
}

double ModeHolds::StrikeValue(const HoldSums& pay, const HoldSums& wins, unsigned held, double goOnValue) {
    return PerDraw(pay.unseen[held], DrawsFor(held)) + goOnValue * PerDraw(wins.unseen[held], DrawsFor(held));
}

ModeHolds::Best ModeHolds::BestStrike(const HoldSums& pay, const HoldSums& wins, double goOnValue) {
    return BestOf([&](unsigned held) { return StrikeValue(pay, wins, held, goOnValue); });
}
