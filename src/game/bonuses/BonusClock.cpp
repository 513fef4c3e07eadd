/*
 * Measures a wall-clock date-time from one fixed midnight by subtracting ticks, giving either a
 * floored day number held within 32 bits or a 64-bit count of seconds.
 */
#include "game/bonuses/BonusClock.h"

#include <algorithm>
#include <limits>

namespace {
std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, kLow, kHigh));
}
}  // namespace

eng::DateTime BonusClock::BaseTime() { return eng::DateTime::FromParts(2018, 12, 10); }

std::int32_t BonusClock::DayNumber(const eng::DateTime& now) {
    const std::int64_t ticks = now.Ticks() - BaseTime().Ticks();
    // Rounding up the positive distance and then negating it gives the floor: one tick early is
    // -((1 + day - 1) / day) = -1, and a full day early is still -1.
    const std::int64_t day = eng::DateTime::kTicksPerDay;
    // Floor, so the day before BaseTime is -1 and not a second day 0.
    return Saturated(ticks >= 0 ? ticks / day : -((-ticks + day - 1) / day));
}

std::int64_t BonusClock::Seconds(const eng::DateTime& now) {
    return (now.Ticks() - BaseTime().Ticks()) / eng::DateTime::kTicksPerSecond;
}

std::int64_t BonusClock::FirstSecond() { return Seconds(eng::DateTime::FromParts(1, 1, 1)); }
std::int64_t BonusClock::LastSecond() { return Seconds(eng::DateTime::FromParts(9999, 12, 31, 23, 59, 59)); }
