#include "game/progress/UIChooseBetPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/cards/EvalTable.h"

namespace {

TEST(UIChooseBetPanel, LadderRisesStrictlyThroughItsFixedRungs) {
    const auto& ladder = BetLadder::kRungs;
    EXPECT_TRUE(std::adjacent_find(ladder.begin(), ladder.end(), std::greater_equal<>()) == ladder.end());
    EXPECT_EQ(ladder[0], 100);
    EXPECT_EQ(ladder[4], 750);
    EXPECT_EQ(ladder[21], 2'500'000);
    EXPECT_EQ(ladder[26], 25'000'000);
    EXPECT_EQ(ladder[28], 50'000'000);
    EXPECT_EQ(ladder[29], 100'000'000);
    EvalTable table;
    EXPECT_EQ(table.panel->ChooseBet(), 100);
    EXPECT_TRUE(std::equal(table.panel->betData.begin(), table.panel->betData.end(), ladder.begin(), ladder.end()));
}

TEST(UIChooseBetPanel, NextBetsClampAtTheTopRung) {
    EvalTable table;
    UIChooseBetPanel& panel = *table.panel;
    const std::int64_t fromFirst[] = {100, 200, 300, 500, 750};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(panel.GetNextBet(k), fromFirst[k]);

    panel.chooseBet = 25'000'000;  // rung 27
    EXPECT_EQ(panel.GetNextBet(1), BetLadder::kRungs[27]);
    EXPECT_EQ(panel.GetNextBet(2), 50'000'000);
    EXPECT_EQ(panel.GetNextBet(3), 100'000'000);
    EXPECT_EQ(panel.GetNextBet(4), 100'000'000);
    panel.chooseBet = 100'000'000;
    EXPECT_EQ(panel.GetNextBet(4), 100'000'000);
}

TEST(UIChooseBetPanel, EveryFourthLevelUnlocksARung) {
    const std::pair<int, int> rungs[] = {{1, 1},   {3, 1},   {4, 2},   {7, 2},    {8, 3},   {11, 3},
                                         {112, 29}, {115, 29}, {116, 30}, {1000, 30}, {0, 1}};
    for (const auto& [level, count] : rungs) EXPECT_EQ(UIChooseBetPanel::UnlockedRungCount(level), count) << level;
}

// What a locked rung says is the level at which that rung, and no earlier, unlocks.
TEST(UIChooseBetPanel, ALockedRungNamesTheFirstLevelThatUnlocksIt) {
    EXPECT_EQ(UIChooseBetPanel::UnlockLevel(3), 12);
    for (int rung = 1; rung < static_cast<int>(BetLadder::kRungs.size()); ++rung) {
        const int level = UIChooseBetPanel::UnlockLevel(rung);
        EXPECT_GT(UIChooseBetPanel::UnlockedRungCount(level), rung) << rung;
        EXPECT_LE(UIChooseBetPanel::UnlockedRungCount(level - 1), rung) << rung;
    }
}

TEST(UIChooseBetPanel, DistanceToTheHighestUnlockedBet) {
    EvalTable table;
    UIChooseBetPanel& panel = *table.panel;
    panel.UpdatePlayerBetList(1);
    EXPECT_EQ(panel.playerBetList, std::vector<std::int64_t>{100});
    EXPECT_TRUE(panel.CheckMaxBet());
    EXPECT_EQ(panel.GetCurBetDisToMaxBet(), 0);

    panel.UpdatePlayerBetList(8);
    EXPECT_EQ(panel.playerBetList, (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_FALSE(panel.CheckMaxBet());
    EXPECT_EQ(panel.GetCurBetDisToMaxBet(), 2);

    panel.UpdatePlayerBetList(200);
    ASSERT_EQ(panel.playerBetList.size(), 30u);
    panel.chooseBet = 100'000'000;
    EXPECT_TRUE(panel.CheckMaxBet());
    EXPECT_EQ(panel.GetCurBetDisToMaxBet(), 0);
}

}  // namespace
