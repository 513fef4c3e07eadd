#pragma once
#include <array>
#include <cstddef>

#include "game/poker/CardType.h"

// How many cards of each rank a hand holds, ranks in order of first
// appearance. Knows the game's wild rank, so the rules can tell wild cards
// (counted under their own rank) from natural ones.
class RankCountMap {
public:
    struct Entry {
        CardType rank;
        int count;
    };

    explicit RankCountMap(CardType wildRank) : wildRank_(wildRank) {}

    void Add(CardType rank);

    int Count(CardType rank) const { return Slot(rank) < kSlots ? counts_[Slot(rank)] : 0; }
    bool Contains(CardType rank) const { return Count(rank) > 0; }
    bool IsNatural(CardType rank) const { return rank != wildRank_; }
    // w: the number of wild cards held.
    int Wilds() const { return wildRank_ == CardType::None ? 0 : Count(wildRank_); }

    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + size_; }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kSlots = 14;  // every CardType, None included
    static std::size_t Slot(CardType rank) { return static_cast<std::size_t>(static_cast<int>(rank) + 1); }

    CardType wildRank_;
    std::array<Entry, kSlots> entries_{};
    std::array<int, kSlots> counts_{};
    std::size_t size_ = 0;
};
