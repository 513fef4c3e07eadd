#include "game/bonuses/CollectClock.h"

#include "engine/services/Clock.h"
#include "game/bonuses/BonusClock.h"

namespace {
constexpr std::int64_t kTicksPerSecond = eng::DateTime::kTicksPerSecond;
}  // namespace

// Kept in ticks, so a second of the wall clock already begun is not lost to rounding.
void CollectClock::Start(std::int64_t latestCounted) {
    const std::int64_t wall = eng::Clock::Now().Ticks() - BonusClock::BaseTime().Ticks();
    startFrom_ = BonusClock::Seconds(eng::Clock::Now()) >= latestCounted ? wall : latestCounted * kTicksPerSecond;
    startTicks_ = eng::Clock::MonotonicTicks();
}

std::int64_t CollectClock::Now() const { return (startFrom_ + eng::Clock::MonotonicTicks() - startTicks_) / kTicksPerSecond; }
