#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// The uniform random source every draw of the game goes through, so a run can be replayed from a seed.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);  // returns min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static void Seed(std::uint64_t seed);
    static void SeedFromTime();
    // A seed as written: decimal digits only, 0 up to the 64-bit unsigned maximum.
    static std::optional<std::uint64_t> ParseSeed(std::string_view text);
};

}  // namespace eng
