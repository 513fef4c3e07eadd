/*
 * Checks how a moment is turned into a decimal text and back. The value is a 64-bit number: the
 * top two bits say what kind of time it holds, and the lower 62 bits hold the ticks. A fixed clock
 * with a known UTC offset is installed first, since a local time is converted with it in both
 * directions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/RuntimeContext.h"
#include "engine/services/Clock.h"
#include "game/bonuses/StoredInstant.h"

namespace {

// A clock an hour ahead of UTC.
class OneHourEast final : public eng::IClock {
public:
    eng::DateTime Now() const override { return eng::DateTime::FromParts(2026, 12, 14, 10); }
    std::int64_t MonotonicTicks() const override { return 0; }
    std::int64_t UtcOffsetSeconds() const override { return 3600; }
};

class StoredInstantTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Clock::Install(std::make_shared<OneHourEast>()); }

    eng::RuntimeContext context;  // the clock goes with it
};

TEST_F(StoredInstantTest, ALocalReadingIsKeptAsUtcTicksWithTheLocalMark) {
    const eng::DateTime local = eng::DateTime::FromParts(2026, 12, 14, 10, 30, 15);
    const std::string text = StoredInstant::Encode(local);
    // The mark sets the highest bit, so the text is a negative number. It is parsed as signed and
    // then viewed as unsigned to get at the bits.
    const auto value = static_cast<std::uint64_t>(std::stoll(text));
    EXPECT_EQ(value >> 62, 2u);
    // Masks off the mark. With an offset of 3600 seconds, 10:30:15 local is stored as 09:30:15.
    EXPECT_EQ(static_cast<std::int64_t>(value & ((std::uint64_t{1} << 62) - 1)),
              eng::DateTime::FromParts(2026, 12, 14, 9, 30, 15).Ticks());
    EXPECT_EQ(StoredInstant::Decode(text), local);
}

TEST_F(StoredInstantTest, AValueWithoutAMarkHoldsWallClockTicks) {
    // No offset is applied here: the ticks come back as the same reading.
    const eng::DateTime wall = eng::DateTime::FromParts(2020, 2, 29, 23, 59, 59);
    EXPECT_EQ(StoredInstant::Decode(std::to_string(wall.Ticks())), wall);
}

TEST_F(StoredInstantTest, TextsThatHoldNoInstantAreRefused) {
    for (const char* text : {"", "yesterday", "12a", " 12", "1e5", "99999999999999999999", "-1",
                             "4611686018427387903" /* every tick bit: past year 9999 */})
        EXPECT_FALSE(StoredInstant::Decode(text)) << '"' << text << '"';
}

}  // namespace
