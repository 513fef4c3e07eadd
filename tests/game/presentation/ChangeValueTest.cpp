/*
 * Checks how a number shown in a UI text counts towards a new amount through the anim tool's
 * ChangeValue. Each test puts a text on the fixture's canvas, starts a count on it and moves time
 * on by counting steps or frames, then checks the shown string, the completion callback or both.
 * Besides plain counts, the tests cover the reading of the starting text, a destroyed text, a
 * replaced count and a count of no steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/presentation/AnimToolFixture.h"

using ::testing::ElementsAreArray;

namespace {

class ChangeValueTest : public AnimToolFixture {
protected:
    // The shown string is also the start of the count, because ChangeValue is given only the end
    // value.
    eng::Text& CountingText(std::string shown, std::string name = "txtCount") {
        return eng::ui::NewText(canvas(), std::move(name), std::move(shown), {.size = {400, 60}});
    }
};

TEST_F(ChangeValueTest, CountsInEqualStepsOfOneFiftiethOfASecondAndEndsOnTheAmount) {
    eng::Text& text = CountingText("1,000");
    int completions = 0;
    tool->ChangeValue(text, 2000, 25, [&] { ++completions; });

    // The first entry is read before any step has run, so it pins that the call itself leaves the
    // start value showing.
    std::vector<std::string> shown{text.text()};
    for (int step = 1; step < 25; ++step) {
        CountingSteps(1);
        shown.push_back(text.text());
    }
    // From 1,000 to 2,000 in 25 steps is 40 a step, so step 1 shows 1,040 and step 24 shows 1,960.
    // The last three digits are padded with zeros, which turns step 0 into 1,000 rather than 1,0.
    std::vector<std::string> expected;
    for (int step = 0; step < 25; ++step) {
        const std::string hundreds = std::to_string(40 * step);
        expected.push_back("1," + std::string(3 - hundreds.size(), '0') + hundreds);
    }
    EXPECT_THAT(shown, ElementsAreArray(expected));
    EXPECT_EQ(completions, 0);

    CountingSteps(1);
    EXPECT_EQ(text.text(), "2,000");
    EXPECT_EQ(completions, 1);
    // Running on past the end shows that the callback is not called a second time.
    CountingSteps(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(ChangeValueTest, TwentyFiveStepsTakeHalfASecondAtSixtyFramesASecond) {
    eng::Text& text = CountingText("0");
    bool done = false;
    tool->ChangeValue(text, 500, 25, [&] { done = true; });
    // 25 steps of a fiftieth of a second are 0.5 s, or 30 frames at sixty a second, so the count
    // is still running after frame 29.
    Frames(29);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(text.text(), "500");
}

// The expected first text can differ from the one before the call: a last word that is no number
// is replaced by 0, and leading spaces are dropped.
struct CountCase {
    const char* name;
    const char* before;
    std::int64_t endVal;
    const char* first;   // shown at the call
    const char* second;  // after one step
    const char* last;
};

class ChangeValueTable : public AnimToolFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ChangeValueTable, KeepsTheWordsBeforeTheNumberAndCountsTheLastWord) {
    const CountCase& c = GetParam();
    eng::Text& text = eng::ui::NewText(canvas(), "txtCount", c.before, {.size = {400, 60}});
    tool->ChangeValue(text, c.endVal, 25);
    EXPECT_EQ(text.text(), c.first);
    CountingSteps(1);
    EXPECT_EQ(text.text(), c.second);
    CountingSteps(24);
    EXPECT_EQ(text.text(), c.last);
}

// One step is a 25th of the distance, rounded to the nearest whole number when shown. 123,456,789
// / 25 is 4,938,271.56, shown as 4,938,272; from 7 to 100 the first step reaches 10.72, shown as
// 11. Counting down from 5,000 to 0 takes off 200 a step.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChangeValueTable,
    ::testing::Values(CountCase{"WordPrefix", "WIN 1,000", 2000, "WIN 1,000", "WIN 1,040", "WIN 2,000"},
                      CountCase{"SeveralWords", "HAND.TOTAL: 0", 500, "HAND.TOTAL: 0", "HAND.TOTAL: 20",
                                "HAND.TOTAL: 500"},
                      CountCase{"Down", "5,000", 0, "5,000", "4,800", "0"},
                      CountCase{"RoundedSteps", "0", 123456789, "0", "4,938,272", "123,456,789"},
                      CountCase{"NotANumber", "ABC", 100, "0", "4", "100"},
                      CountCase{"NumberNotAWord", "WIN: ABC", 100, "WIN: 0", "WIN: 4", "WIN: 100"},
                      CountCase{"LeadingSpaces", "  7", 100, "7", "11", "100"},
                      CountCase{"Empty", "", 250, "0", "10", "250"}),
    CaseNames<CountCase>(&CountCase::name));

TEST_F(ChangeValueTest, ACountUpToTheTopOfTheRangeNeverShowsAWrappedValue) {
    eng::Text& text = CountingText("9,223,372,036,854,774,000");
    tool->ChangeValue(text, std::numeric_limits<std::int64_t>::max(), 25);
    std::vector<std::string> shown{text.text()};
    for (int step = 0; step < 25; ++step) {
        CountingSteps(1);
        shown.push_back(text.text());
    }
    // Comparing strings works as comparing numbers here because all the values have the same
    // length and comma positions. A wrapped value would begin with a minus sign, which sorts
    // before the digits.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ::testing::PrintToString(shown);
    // The distance is 1,807, so one step adds 72.28, shown as 72. Doubles of this size lie 1,024
    // apart, so a sum held in a double could not show this value.
    EXPECT_EQ(shown[1], "9,223,372,036,854,774,072");
    EXPECT_EQ(shown.back(), "9,223,372,036,854,775,807");
}

// Gone (at the end of the next frame) in the middle of the count, or just before its last step.
class DestroyedTextTest : public ChangeValueTest, public ::testing::WithParamInterface<int> {};

TEST_P(DestroyedTextTest, EndsTheCountSilently) {
    eng::Text& text = CountingText("0");
    bool completed = false;
    tool->ChangeValue(text, 2000, 25, [&] { completed = true; });
    CountingSteps(GetParam());
    eng::Destroy(text.gameObject());
    // With 5 or 23 steps already done, 30 more go well past step 25, where the callback would have
    // been due.
    CountingSteps(30);
    EXPECT_FALSE(completed);
}

INSTANTIATE_TEST_SUITE_P(StepsBeforeDestroy, DestroyedTextTest, ::testing::Values(5, 23),
                         ValueNames<int>());

TEST_F(ChangeValueTest, ANewCountOnTheSameTextReplacesTheRunningOneWhileOtherTextsCountOn) {
    eng::Text& text = CountingText("0");
    eng::Text& other = CountingText("0", "txtOther");
    bool firstDone = false, secondDone = false, otherDone = false;
    tool->ChangeValue(text, 1000, 25, [&] { firstDone = true; });
    tool->ChangeValue(other, 300, 25, [&] { otherDone = true; });
    // Ten steps of 40 bring the first count to 400, and the new count goes down to 50 from there.
    // The 30 steps that follow also pass the point where the first count would have ended, so its
    // callback must have been dropped, not merely delayed.
    CountingSteps(10);
    tool->ChangeValue(text, 50, 25, [&] { secondDone = true; });
    CountingSteps(30);

    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(text.text(), "50");
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(other.text(), "300");
}

TEST_F(ChangeValueTest, NoStepsShowTheAmountAtOnceAndEndTheRunningCount) {
    eng::Text& text = CountingText("0");
    bool firstDone = false, secondDone = false;
    tool->ChangeValue(text, 1000, 25, [&] { firstDone = true; });
    CountingSteps(3);
    // With no steps, both the text and the callback are settled inside the call. The 30 steps
    // afterwards would reveal the earlier count if it were still writing to the text.
    tool->ChangeValue(text, 0, 0, [&] { secondDone = true; });
    EXPECT_EQ(text.text(), "0");
    EXPECT_TRUE(secondDone);
    CountingSteps(30);
    EXPECT_EQ(text.text(), "0");
    EXPECT_FALSE(firstDone);
}

}  // namespace
