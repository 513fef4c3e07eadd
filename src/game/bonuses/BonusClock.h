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
    // Whole seconds since BaseTime, truncated toward zero, held within 32 bits.
    static std::int32_t Seconds(const eng::DateTime& now);
    static std::int32_t Today() { return DayNumber(eng::Clock::Now()); }
    static std::int32_t SecondsNow() { return Seconds(eng::Clock::Now()); }
};
