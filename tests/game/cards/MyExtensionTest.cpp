/*
 * Pins the text two formatters give for coin amounts. ToString2 keeps all digits with thousands
 * separators below 10,000 and changes to K, M or B from there, while ToShortForm already shortens
 * at 1,000. Both tests walk a table of amounts and texts.
 */
#include "game/cards/MyExtension.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(MyExtension, ToString2ShortensLargeAmountsExactly) {
    // The cases sit on both sides of each unit change and expect no rounding: 999,999 stays
    // "999.999K", and 1,000,000,500 keeps all seven decimals. The negative -20,000 is not
    // shortened.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-5, "-5"},
        {-20000, "-20,000"},
        {999, "999"},
        {7500, "7,500"},
        {9999, "9,999"},
        {10'000, "10K"},
        {12'345, "12.345K"},
        {12'500, "12.5K"},
        {75'000, "75K"},
        {100'010, "100.01K"},
        {999'999, "999.999K"},
        {1'000'000, "1M"},
        {1'050'000, "1.05M"},
        {1'500'000, "1.5M"},
        {2'025'000, "2.025M"},
        {6'750'000, "6.75M"},
        {40'000'000, "40M"},
        {1'234'567, "1.234567M"},
        {1'000'001, "1.000001M"},
        {999'999'999, "999.999999M"},
        {1'000'000'000, "1B"},
        {4'000'000'000, "4B"},
        {6'250'000'000, "6.25B"},
        {1'234'567'000, "1.234567B"},
        {1'000'000'500, "1.0000005B"},
        {20'000'000'000, "20B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(MyExtension::ToString2(value), text) << value;
}

TEST(MyExtension, ShortFormCountsThousandsFromOneThousand) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"}, {1'000, "1K"}, {2'500, "2.5K"}, {18'750, "18.75K"}, {1'500'000, "1.5M"}, {4'000'000'000, "4B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(MyExtension::ToShortForm(value), text) << value;
}

}  // namespace
