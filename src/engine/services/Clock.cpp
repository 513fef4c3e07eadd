/*
 * Converts between calendar dates and a tick count from 0001-01-01, and answers time queries
 * through a replaceable clock. DaysFromCivil and Civil are inverses, and the date getters and
 * ToString go through Civil, while the time of day is cut from the ticks by remainder. The static
 * Clock calls all reach the one clock in the current RuntimeContext, which starts as the system
 * clock until Install swaps it.
 */
#include "engine/services/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
// Days from 0001-01-01 for a proleptic Gregorian date (Howard Hinnant's civil algorithm).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years run from March here, putting the leap day last: 2024-02-29 counts in year 2023,
    // 2024-03-01 in 2024.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Five months from March span 153 days, so the integer division yields month starts: 1 March
    // gives 0, 1 April gives 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t fromEpoch1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return fromEpoch1970 + 719162;  // 0001-01-01 .. 1970-01-01
}

class SystemClock final : public IClock {
public:
    DateTime Now() const override {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                   local.tm_min, local.tm_sec);
    }
    // The steady clock never goes back when the wall clock is set; nanoseconds / 100 makes one
    // second 10,000,000 ticks.
    std::int64_t MonotonicTicks() const override {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    }
    std::int64_t UtcOffsetSeconds() const override {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return local.tm_gmtoff;
    }
};

struct ClockSlot {
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
};
// Returned by reference so that Install can assign through it.
std::shared_ptr<IClock>& installed() { return RuntimeContext::Current().Get<ClockSlot>().clock; }
}  // namespace

bool DateTime::IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Expects parts already in range; Parse validates before calling.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, month, day);
    return DateTime(days * kTicksPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond);
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // The extra %c catches trailing text: "2024-01-02 03:04:05x" converts seven fields, not six,
    // and is refused. On failure `out` stays untouched.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (!IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    out = FromParts(y, mo, d, h, mi, s);
    return true;
}

void DateTime::Civil(int& y, int& m, int& d) const {
    // Rebased to count from 0000-03-01, so 0001-01-01 becomes day 306.
    const std::int64_t z = ticks_ / kTicksPerDay - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out leap days before dividing, so day 1460, the leap day ending the fourth year, gives
    // 1459 / 365 = 3 rather than 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March; 10 and 11 become January and February, which belong to the next calendar
    // year, hence the added one below.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (kTicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % (kTicksPerSecond * 3600) / (kTicksPerSecond * 60)); }
int DateTime::Second() const { return static_cast<int>(ticks_ % (kTicksPerSecond * 60) / kTicksPerSecond); }

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DayOfWeek DateTime::Weekday() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

// Fractions count and negative values go back; the cast drops any part of a tick.
DateTime DateTime::AddDays(double days) const {
    return DateTime(ticks_ + static_cast<std::int64_t>(days * static_cast<double>(kTicksPerDay)));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(ticks_ + static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

// Monotonic time moves by the ticks the date really gained, after rounding. A negative step sets
// only the date back, since AdvanceMonotonic ignores it.
void ManualClock::Advance(double seconds) {
    const DateTime before = now_;
    now_ = now_.AddSeconds(seconds);
    AdvanceMonotonic(now_.Ticks() - before.Ticks());
}

void ManualClock::AdvanceMonotonic(std::int64_t ticks) {
    if (ticks > 0) monotonic_ += ticks;
}

DateTime Clock::Now() { return installed()->Now(); }
std::int64_t Clock::MonotonicTicks() { return installed()->MonotonicTicks(); }
void Clock::Install(std::shared_ptr<IClock> clock) {
    installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
// The reference lasts only while that clock is alive; Install may destroy it.
IClock& Clock::Current() { return *installed(); }

}  // namespace eng
