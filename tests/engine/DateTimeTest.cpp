/*
 * Checks the calendar arithmetic, parsing and printing of DateTime. Two tables drive parameterised
 * tests, one for reading the fields of a date and one for adding days; plain tests cover seconds,
 * validity and parsing. The cases gather where calendars go wrong: leap days, century years, month
 * and year ends, and the first and last valid year.
 */
#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"

namespace {

using eng::DateTime;
using eng::DayOfWeek;

struct CalendarDay {
    int year, month, day;
    DayOfWeek weekday;
    // Counted from 1, so 31 December is 365, or 366 in a leap year.
    int dayOfYear;
};

class CalendarFields : public ::testing::TestWithParam<CalendarDay> {};

TEST_P(CalendarFields, ReadBackFromTheTicks) {
    const CalendarDay& c = GetParam();
    // The last second of the day is used so that any rounding up would show as the next date. It
    // also gives Date() a time of day to drop.
    const DateTime at = DateTime::FromParts(c.year, c.month, c.day, 23, 59, 59);
    EXPECT_EQ(at.Year(), c.year);
    EXPECT_EQ(at.Month(), c.month);
    EXPECT_EQ(at.Day(), c.day);
    EXPECT_EQ(at.Weekday(), c.weekday);
    EXPECT_EQ(at.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(at.Date(), DateTime::FromParts(c.year, c.month, c.day));
}

// Day 60 is the telling value: it is 29 February in a leap year (31 + 29) and 1 March in a common
// one (31 + 28 + 1). For 24 December 2026 the eleven months before give 334, and 334 + 24 = 358.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarFields,
    ::testing::Values(CalendarDay{1, 1, 1, DayOfWeek::Monday, 1},            // the first tick
                      CalendarDay{1900, 3, 1, DayOfWeek::Thursday, 60},      // 1900 has no 29 February
                      CalendarDay{1970, 1, 1, DayOfWeek::Thursday, 1},
                      CalendarDay{2000, 2, 29, DayOfWeek::Tuesday, 60},      // 2000 has one
                      CalendarDay{2023, 12, 31, DayOfWeek::Sunday, 365},
                      CalendarDay{2024, 2, 29, DayOfWeek::Thursday, 60},
                      CalendarDay{2024, 12, 31, DayOfWeek::Tuesday, 366},
                      CalendarDay{2026, 12, 24, DayOfWeek::Thursday, 358},
                      CalendarDay{2027, 1, 1, DayOfWeek::Friday, 1},
                      CalendarDay{2100, 3, 1, DayOfWeek::Monday, 60},
                      CalendarDay{9999, 12, 31, DayOfWeek::Friday, 365}),  // the last valid day
    CaseNames<CalendarDay>([](const CalendarDay& c) {
        // ToString gives the date, a space and the time; the first ten characters are the date,
        // which differs in every row and so keeps the case names unique.
        return DateTime::FromParts(c.year, c.month, c.day).ToString().substr(0, 10);  // the date alone
    }));

struct DayStep {
    const char* from;
    // May be negative or a fraction: 0.25 is six hours.
    double days;
    const char* to;
};

class AddDays : public ::testing::TestWithParam<DayStep> {};

TEST_P(AddDays, CrossesMonthAndYearEndsKeepingTheTimeOfDay) {
    DateTime from, expected;
    // ASSERT rather than EXPECT, so a mistyped row ends its case here and does not go on to
    // compare dates that were never filled in.
    ASSERT_TRUE(DateTime::Parse(GetParam().from, from));
    ASSERT_TRUE(DateTime::Parse(GetParam().to, expected));
    EXPECT_EQ(from.AddDays(GetParam().days).ToString(), expected.ToString());
    // Checks the distance apart from the printed date: 0.25 days must be 21,600 seconds, and -1
    // day must be -86,400.
    EXPECT_DOUBLE_EQ(from.AddDays(GetParam().days).TotalSecondsSince(from), GetParam().days * 86400);
}

// The row with -400 runs from 24 December 2026 over 365 days to 24 December 2025 and over 35 more
// to 19 November. The row with 0.25 takes 18:00 on New Year's Eve to midnight, and so into the
// next year.
INSTANTIATE_TEST_SUITE_P(
    Steps, AddDays,
    ::testing::Values(DayStep{"2026-01-31 08:30:00", 1, "2026-02-01 08:30:00"},
                      DayStep{"2026-02-28 08:30:00", 1, "2026-03-01 08:30:00"},
                      DayStep{"2024-02-28 08:30:00", 1, "2024-02-29 08:30:00"},
                      DayStep{"2024-02-29 08:30:00", 1, "2024-03-01 08:30:00"},
                      DayStep{"2100-02-28 00:00:00", 1, "2100-03-01 00:00:00"},
                      DayStep{"2000-02-28 00:00:00", 1, "2000-02-29 00:00:00"},
                      DayStep{"2026-04-30 12:00:00", 1, "2026-05-01 12:00:00"},
                      DayStep{"2026-12-31 23:59:59", 1, "2027-01-01 23:59:59"},
                      DayStep{"2027-01-01 00:00:00", -1, "2026-12-31 00:00:00"},
                      DayStep{"2024-03-01 06:00:00", -1, "2024-02-29 06:00:00"},
                      DayStep{"2026-12-24 10:00:00", 365, "2027-12-24 10:00:00"},
                      DayStep{"2024-01-01 10:00:00", 366, "2025-01-01 10:00:00"},
                      DayStep{"2026-12-24 10:00:00", -400, "2025-11-19 10:00:00"},
                      DayStep{"2026-12-31 18:00:00", 0.25, "2027-01-01 00:00:00"}),
    CaseNames<DayStep>([](const DayStep& c) { return std::string(c.from) + " plus " + ::testing::PrintToString(c.days); }));

TEST(DateTime, SecondsAddUpAcrossTheYearEndAndBack) {
    const DateTime eve = DateTime::FromParts(2026, 12, 31, 23, 59, 30);
    const DateTime later = eve.AddSeconds(45);
    // 30 seconds reach midnight and the other 15 fall in the new year.
    EXPECT_EQ(later.ToString(), "2027-01-01 00:00:15");
    EXPECT_DOUBLE_EQ(later.TotalSecondsSince(eve), 45);
    EXPECT_DOUBLE_EQ(eve.TotalSecondsSince(later), -45);
    EXPECT_EQ(later.AddSeconds(-45), eve);
}

TEST(DateTime, OnlyRealCalendarDaysAreValid) {
    struct Day {
        int year, month, day;
        bool valid;
    };
    // The century years differ: 1900 has no 29 February because it is not divisible by 400, while
    // 2000 has one. The rows at the end step just outside the ranges of month, day and year (1 to
    // 9999).
    for (const Day& d : {Day{2024, 2, 29, true}, Day{2026, 2, 29, false}, Day{1900, 2, 29, false},
                         Day{2000, 2, 29, true}, Day{2026, 4, 31, false}, Day{2026, 12, 31, true},
                         Day{2026, 13, 1, false}, Day{2026, 0, 1, false}, Day{2026, 1, 0, false},
                         Day{0, 1, 1, false}, Day{10000, 1, 1, false}})
        EXPECT_EQ(DateTime::IsValidDate(d.year, d.month, d.day), d.valid) << d.year << "-" << d.month << "-" << d.day;
}

TEST(DateTime, ParsesOnlyACompleteValidStampAndWritesItBackTheSame) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::Parse("2024-02-29 07:05:09", parsed));
    EXPECT_EQ(parsed.ToString(), "2024-02-29 07:05:09");
    EXPECT_EQ(parsed, DateTime::FromParts(2024, 2, 29, 7, 5, 9));
    for (const char* bad : {"2026-02-29 10:00:00", "2026-12-24 24:00:00", "2026-12-24 10:60:00", "2026-12-24 10:00",
                            "2026-12-24 10:00:00x", "tomorrow", ""}) {
        // Starts as a copy of a good value, so a Parse that wrote some fields before it failed
        // would be caught by the comparison below.
        DateTime untouched = parsed;
        EXPECT_FALSE(DateTime::Parse(bad, untouched)) << bad;
        EXPECT_EQ(untouched, parsed) << bad;
    }
}

}  // namespace
