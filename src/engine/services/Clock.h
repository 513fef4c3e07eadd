#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local date and time with calendar arithmetic. Ticks are 100 ns units
// since 0001-01-01 00:00:00, the 64-bit form the game stores instants in.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;

    DateTime() = default;
    static DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    // Fields must form a valid date (check with IsValidDate); they are not normalised.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsValidDate(int year, int month, int day);
    // "YYYY-MM-DD HH:MM:SS"; false when malformed or out of range.
    static bool Parse(const std::string& text, DateTime& out);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    double TotalSecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
    }
    std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    void Civil(int& y, int& m, int& d) const;
    std::int64_t ticks_ = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;  // local time
    // Real time elapsed since some fixed start, in ticks: it only moves on,
    // whatever is done to the wall clock, so waits measured on it cannot be cut short.
    virtual std::int64_t MonotonicTicks() const = 0;
    // Local time minus UTC at now, in seconds; instants are stored in UTC.
    virtual std::int64_t UtcOffsetSeconds() const { return 0; }
};

// A clock that stands still until set or advanced (headless runs and tests).
// Setting it moves the wall clock alone, as a player does; advancing it is
// time passing, on both.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start = DateTime::FromParts(2026, 1, 1)) : now_(start) {}
    DateTime Now() const override { return now_; }
    std::int64_t MonotonicTicks() const override { return monotonic_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(double seconds);
    // Moves the monotonic clock alone; never back.
    void AdvanceMonotonic(std::int64_t ticks);

private:
    DateTime now_;
    std::int64_t monotonic_ = 0;
};

class Clock {
public:
    static DateTime Now();
    static std::int64_t MonotonicTicks();
    static void Install(std::shared_ptr<IClock> clock);  // null restores the system clock
    static IClock& Current();
};

}  // namespace eng
