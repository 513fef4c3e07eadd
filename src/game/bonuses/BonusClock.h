#pragma once
#include <cstdint>

#include "engine/services/Clock.h"

// The bonuses count days and seconds on the local wall clock from one fixed
// moment, 2018-12-10 00:00:00, so stored deadlines survive a restart.
class BonusClock {
public:
    static eng::DateTime BaseTime();
    // Whole days since BaseTime; it goes up by one at each local midnight (2018-12-11 00:00 is day 1).
    static std::int32_t DayNumber(const eng::DateTime& now);
    // Whole seconds since BaseTime, truncated toward zero: 64 bits, for any date up to the year 9999.
    static std::int64_t Seconds(const eng::DateTime& now);
    // The first and the last second a wall clock can read (0001-01-01, 9999-12-31 23:59:59).
    static std::int64_t FirstSecond();
    static std::int64_t LastSecond();
    static std::int32_t Today() { return DayNumber(eng::Clock::Now()); }
    static std::int64_t SecondsNow() { return Seconds(eng::Clock::Now()); }
};
