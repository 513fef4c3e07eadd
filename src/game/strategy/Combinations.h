#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "game/strategy/CardCode.h"

namespace combinations_detail {
constexpr int kMaxN = kDeckSize + 1;
constexpr int kMaxK = kHandSize + 1;
using Table = std::array<std::array<std::int64_t, kMaxK>, kMaxN>;

constexpr Table Pascal() {
    Table table{};
    for (int n = 0; n < kMaxN; ++n) {
        table[n][0] = 1;
        for (int k = 1; k < kMaxK && n > 0; ++k) table[n][k] = table[n - 1][k - 1] + table[n - 1][k];
    }
    return table;
}
inline constexpr Table kPascal = Pascal();
}  // namespace combinations_detail

// Binomial coefficients and the colex rank of a set of cards: a k-card set
// sorted c0 < c1 < ... has rank C(c0,1) + C(c1,2) + ..., which numbers the
// C(52,k) sets 0.. without gaps.
class Combinations {
public:
    static constexpr std::int64_t Choose(int n, int k) { return combinations_detail::kPascal[n][k]; }

    static constexpr std::uint32_t ColexRank(std::span<const CardCode> sorted) {
        std::uint32_t rank = 0;
        for (std::size_t j = 0; j < sorted.size(); ++j)
            rank += static_cast<std::uint32_t>(Choose(sorted[j], static_cast<int>(j) + 1));
        return rank;
    }
};
