#pragma once
#include "game/strategy/CardCode.h"
#include "game/strategy/HoldMath.h"

class SetSums;

// What the 32 holds of a dealt hand draw to (given the colex ranks of its
// subsets and its own pay class), as sums of a weight per pay
// class over the final hands each hold can reach (bit j of a hold keeps card
// j of the sorted hand):
// - unseen: drawing from the 47 cards not dealt, as the hand itself draws
//   (hold_math::DrawsFor draws);
// - allOthers: drawing from every card the hold does not keep, the cards
//   thrown away included, as the extra hands of the multi-hand machine draw
//   (hold_math::DrawsFromAllOthers draws).
struct HoldSums {
    hold_math::SubsetValues unseen{};
    hold_math::SubsetValues allOthers{};

    static HoldSums Of(const hold_math::SubsetRanks& ranks, int dealtClass, const SetSums& sums);
};
