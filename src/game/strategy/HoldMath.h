#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "game/strategy/CardCode.h"
#include "game/strategy/Combinations.h"

// The 32 holds of a hand of five distinct cards sorted by code (bit j of a
// hold keeps card j), and sums over the final hands each hold can reach.
namespace hold_math {

constexpr int kHolds = 1 << kHandSize;
constexpr unsigned kAllHeld = kHolds - 1;
constexpr int kUnseen = kDeckSize - kHandSize;

using SubsetRanks = std::array<std::uint32_t, kHolds>;
using SubsetValues = std::array<std::int64_t, kHolds>;

// Per hold: its card count, its draws from the unseen cards, its draws from
// every card it does not keep, and its top card.
struct HoldShape {
    std::array<int, kHolds> size{};
    std::array<std::int64_t, kHolds> draws{};
    std::array<std::int64_t, kHolds> drawsFromAllOthers{};
    std::array<int, kHolds> top{};
};

constexpr HoldShape MakeHoldShape() {
    HoldShape shape;
    for (unsigned mask = 0; mask < kHolds; ++mask) {
        const int size = std::popcount(mask);
        shape.size[mask] = size;
        shape.draws[mask] = Combinations::Choose(kUnseen, kHandSize - size);
        shape.drawsFromAllOthers[mask] = Combinations::Choose(kDeckSize - size, kHandSize - size);
        shape.top[mask] = std::bit_width(mask) - 1;
    }
    return shape;
}
inline constexpr HoldShape kShape = MakeHoldShape();

inline int SizeOf(unsigned mask) { return kShape.size[mask]; }
inline std::int64_t DrawsFor(unsigned mask) { return kShape.draws[mask]; }
inline std::int64_t DrawsFromAllOthers(unsigned mask) { return kShape.drawsFromAllOthers[mask]; }

// Colex ranks of the 32 subsets of a sorted hand (bit j = card j).
inline SubsetRanks RanksOfSubsets(const FiveCodes& sorted) {
    SubsetRanks ranks{};
    for (unsigned mask = 1; mask < kHolds; ++mask) {
        const int top = kShape.top[mask];
        ranks[mask] = ranks[mask & ~(1u << top)] +
                      static_cast<std::uint32_t>(Combinations::Choose(sorted[static_cast<std::size_t>(top)], SizeOf(mask)));
    }
    return ranks;
}

// From sums over every hand holding each subset to sums over the hands a
// hold can draw to from the unseen cards: the hands that hold none of the
// cards thrown away.
inline void ExcludeDiscards(SubsetValues& values) {
    for (unsigned bit = 1; bit < kHolds; bit <<= 1)
        for (unsigned mask = 0; mask < kHolds; ++mask)
            if (!(mask & bit)) values[mask] -= values[mask | bit];
}

}  // namespace hold_math
