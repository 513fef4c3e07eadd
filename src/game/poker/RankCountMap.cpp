/*
 * Counts cards by rank, listing a rank when first seen and ignoring ranks outside the slots.
 */
#include "game/poker/RankCountMap.h"

void RankCountMap::Add(CardType rank) {
    const std::size_t slot = Slot(rank);
    if (slot >= kSlots) return;
    if (counts_[slot]++ == 0) {
        entries_[size_++] = {rank, 1};
        return;
    }
    for (std::size_t i = 0; i < size_; ++i)
        if (entries_[i].rank == rank) ++entries_[i].count;
}
