/*
 * Draws uniform numbers from one 64-bit Mersenne Twister kept in the current runtime context. Both
 * Range overloads advance that same engine, so replaying a run needs the same seed and the same
 * calls in the same order.
 */
#include "engine/services/Random.h"

#include <charconv>
#include <chrono>
#include <random>

#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
struct RandomEngine {
    std::mt19937_64 engine{0x5eed};
};
std::mt19937_64& engine() { return RuntimeContext::Current().Get<RandomEngine>().engine; }
// Unbiased integer in [0, bound) by rejection, identical on every platform.
std::uint64_t Below(std::uint64_t bound) {
    // The largest multiple of bound that fits: for 10 the remainder is 5, so the few values from
    // limit up are redrawn and no digit is favoured. bound must not be zero.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t v;
    do v = engine()(); while (v >= limit);
    return v % bound;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, as INT_MAX minus INT_MIN overflows an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double unit = static_cast<double>(engine()() >> 11) / static_cast<double>(1ull << 53);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

void Random::Seed(std::uint64_t seed) { engine().seed(seed); }

void Random::SeedFromTime() {
    Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::optional<std::uint64_t> Random::ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Parsing stops at the first non-digit, so "12x" is refused by the end check.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

}  // namespace eng
