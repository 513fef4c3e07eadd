#pragma once
#include <cstdint>
#include <limits>

namespace poker {

// Coin sums held at the top of 64 bits instead of wrapping: a win can never
// turn into a loss, however large the bet.
constexpr std::int64_t AddCoins(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// coins x 2^times for coins >= 0, held at the top likewise.
constexpr std::int64_t DoubledCoins(std::int64_t coins, int times) {
    if (coins <= 0) return coins;
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    return coins > (kTop >> times) ? kTop : coins << times;
}

}  // namespace poker
