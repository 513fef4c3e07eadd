#pragma once

namespace poker {

// The uniform random source the rules draw from. The game puts its own seeded
// source behind it, so a run replays from its seed; a test scripts the draws.
class Chance {
public:
    virtual ~Chance() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

}  // namespace poker
