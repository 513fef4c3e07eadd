/*
 * Fetches one total per hold, taking the full hold from its pay class, then subtracts the hands
 * that contain a discard to get unseen.
 */
#include "game/strategy/HoldSums.h"

#include "game/strategy/SetSums.h"

using namespace hold_math;

HoldSums HoldSums::Of(const SubsetRanks& ranks, int dealtClass, const SetSums& sums) {
    HoldSums holds;
    holds.allOthers[kAllHeld] = sums.WeightOf(dealtClass);
    for (unsigned mask = 0; mask < kAllHeld; ++mask) holds.allOthers[mask] = sums.Of(SizeOf(mask), ranks[mask]);
    holds.unseen = holds.allOthers;
    ExcludeDiscards(holds.unseen);
    return holds;
}
