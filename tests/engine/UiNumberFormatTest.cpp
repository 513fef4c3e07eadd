/*
 * Checks how whole numbers are grouped for a locale. One parameterised test sets a locale and
 * formats one value per case, and a separate test covers refused locales. The chosen locale is
 * shared state behind static calls, so each test holds a RuntimeContext while it changes it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "CaseNames.h"
#include "engine/core/RuntimeContext.h"
#include "engine/services/Log.h"
#include "engine/ui/NumberFormat.h"

using namespace eng;

namespace {

struct N0Case {
    const char* locale;
    std::int64_t value;
    const char* expected;
};

class UiNumberFormatTest : public ::testing::TestWithParam<N0Case> {
protected:
    RuntimeContext context;  // the locale goes with it
};

TEST_P(UiNumberFormatTest, GroupsDigitsTheLocalesWay) {
    const N0Case& c = GetParam();
    // An assert, since formatting under a locale left from before would give a misleading second
    // failure.
    ASSERT_TRUE(NumberFormat::SetLocale(c.locale));
    EXPECT_EQ(NumberFormat::N0(c.value), c.expected);
}

// The cases cover more than separators: en-IN groups three digits and then pairs, sv-SE has its
// own minus sign, de_de is accepted despite its underscore and lower case, and the smallest int64
// has no positive counterpart to negate into.
INSTANTIATE_TEST_SUITE_P(
    Locales, UiNumberFormatTest,
    ::testing::Values(N0Case{"en-US", 0, "0"}, N0Case{"en-US", 999, "999"}, N0Case{"en-US", 1000, "1,000"},
                      N0Case{"en-US", 1234567, "1,234,567"}, N0Case{"en-US", -1234567, "-1,234,567"},
                      N0Case{"en-US", -999, "-999"},
                      N0Case{"en-US", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
                      N0Case{"de-DE", 1234567, "1.234.567"}, N0Case{"de-DE", -20000, "-20.000"},
                      N0Case{"fr-FR", 1234567, "1\u202F234\u202F567"}, N0Case{"fr-FR", -1000, "-1\u202F000"},
                      N0Case{"ru-RU", 20000, "20\u00A0000"}, N0Case{"de-CH", 1234567, "1\u2019234\u2019567"},
                      N0Case{"sv-SE", -1234, "\u22121\u00A0234"}, N0Case{"en-IN", 123456789, "12,34,56,789"},
                      N0Case{"ja-JP", 1234567, "1,234,567"}, N0Case{"de_de", 1000, "1.000"},
                      N0Case{"de-LU", 1000, "1.000"}),
    CaseNames<N0Case>([](const N0Case& c) { return c.locale + (" " + std::to_string(c.value)); }));

TEST(UiNumberFormatLocaleTest, AnUnknownLocaleIsRefusedWithAnErrorAndTheCurrentOneKept) {
    RuntimeContext context;  // the locale and the log go with it
    ASSERT_TRUE(NumberFormat::SetLocale("de-DE"));
    EXPECT_FALSE(NumberFormat::SetLocale("xx-YY"));
    EXPECT_FALSE(NumberFormat::SetLocale(""));
    EXPECT_EQ(NumberFormat::locale(), "de-DE");
    EXPECT_EQ(NumberFormat::N0(1000), "1.000");
    const auto lines = Log::Drain();
    // One line for each refusal and none for the accepted de-DE; the first line belongs to xx-YY.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Log::Level::Error);
    EXPECT_NE(lines[0].text.find("xx-YY"), std::string::npos);
}

}  // namespace
