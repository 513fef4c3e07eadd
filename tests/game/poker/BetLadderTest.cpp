/*
 * Checks the ladder of bets from three sides: its fixed rungs, the steps upward that fill the five
 * bet columns, and the player level that unlocks each rung. Rungs are indexed from 0 while
 * unlocked rungs are counted from 1, so a rung is open once the count exceeds its index. The last
 * test covers the price of one hand, which is computed from the bet alone.
 */
#include "game/poker/BetLadder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using L = BetLadder;

TEST(BetLadder, RisesStrictlyThroughItsFixedRungs) {
    const auto& ladder = L::kRungs;
    // The search looks for a rung that is not below its successor, so two equal neighbours would
    // fail as well.
    EXPECT_TRUE(std::adjacent_find(ladder.begin(), ladder.end(), std::greater_equal<>()) == ladder.end());
    EXPECT_EQ(ladder[0], 100);
    EXPECT_EQ(ladder[4], 750);
    EXPECT_EQ(ladder[21], 2'500'000);
    EXPECT_EQ(ladder[26], 25'000'000);
    EXPECT_EQ(ladder[28], 50'000'000);
    EXPECT_EQ(ladder[29], 100'000'000);
    EXPECT_EQ(L::kStartBet, ladder[0]);
}

TEST(BetLadder, NextBetsClampAtTheTopRung) {
    const std::int64_t fromFirst[] = {100, 200, 300, 500, 750};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(L::NextBet(L::kRungs, 100, k), fromFirst[k]);
    EXPECT_EQ(L::NextBet(L::kRungs, 25'000'000, 1), L::kRungs[27]);  // from rung 27
    // 25,000,000 is index 26, so two steps reach index 28 and three reach 29; a fourth would pass
    // the end and stays at 29.
    EXPECT_EQ(L::NextBet(L::kRungs, 25'000'000, 2), 50'000'000);
    EXPECT_EQ(L::NextBet(L::kRungs, 25'000'000, 3), 100'000'000);
    EXPECT_EQ(L::NextBet(L::kRungs, 25'000'000, 4), 100'000'000);
    EXPECT_EQ(L::NextBet(L::kRungs, 100'000'000, 4), 100'000'000);
    // A bet off the ladder counts from below its bottom rung; no ladder keeps the bet.
    EXPECT_EQ(L::NextBet(L::kRungs, 150, 1), 100);
    EXPECT_EQ(L::NextBet({}, 150, 3), 150);
}

TEST(BetLadder, ColumnsAreTheBetAndTheNextFourRungs) {
    EXPECT_EQ(L::ColumnBets(100), (std::array<std::int64_t, 5>{100, 200, 300, 500, 750}));
    // There are five columns even near the top: index 28, then 29, then the top rung repeated.
    EXPECT_EQ(L::ColumnBets(50'000'000), (std::array<std::int64_t, 5>{50'000'000, 100'000'000, 100'000'000,
                                                                         100'000'000, 100'000'000}));
}

TEST(BetLadder, EveryFourthLevelUnlocksARung) {
    // The count is level / 4 + 1, held at 30: level 11 gives 3, level 112 gives 29, and level 1000
    // still gives 30.
    const std::pair<int, int> rungs[] = {{1, 1},   {3, 1},   {4, 2},   {7, 2},    {8, 3},   {11, 3},
                                         {112, 29}, {115, 29}, {116, 30}, {1000, 30}, {0, 1}};
    for (const auto& [level, count] : rungs) EXPECT_EQ(L::UnlockedRungCount(level), count) << level;
}

// What a locked rung says is the level at which that rung, and no earlier, unlocks.
TEST(BetLadder, ALockedRungNamesTheFirstLevelThatUnlocksIt) {
    EXPECT_EQ(L::UnlockLevel(3), 12);
    // Rung 0 is open even at level 0, so it has no unlocking level to look for.
    for (int rung = 1; rung < L::kRungCount; ++rung) {
        const int level = L::UnlockLevel(rung);
        EXPECT_GT(L::UnlockedRungCount(level), rung) << rung;
        EXPECT_LE(L::UnlockedRungCount(level - 1), rung) << rung;
    }
}

TEST(BetLadder, AHandCostsTheBetTimesItsLevel) {
    EXPECT_EQ((poker::Bet{.level = 5, .coinsPerCredit = 2'500'000}).Coins(), 12'500'000);
    EXPECT_EQ(poker::Bet{}.Coins(), 100);
    // Column is an index from 0 to 4, so level 7 clamps to the last column and level -1 to the
    // first.
    EXPECT_EQ((poker::Bet{.level = 7}).Column(), 4u);
    EXPECT_EQ((poker::Bet{.level = -1}).Column(), 0u);
}

}  // namespace
