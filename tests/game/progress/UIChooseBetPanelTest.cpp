/*
 * Checks how the bet panel steps up the ladder from the chosen bet and how many rungs a player's
 * level opens. Each test builds its own table and works on that table's panel. UpdatePlayerBetList
 * must run first in the distance checks, as it sets the list the current choice is measured
 * against.
 */
#include "game/progress/UIChooseBetPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/machines/EvalTable.h"

namespace {

TEST(UIChooseBetPanel, StartsAtTheBottomOfTheLadderAndCountsRungsUpFromItsChoice) {
    EvalTable table;
    UIChooseBetPanel& panel = *table.panel;
    EXPECT_EQ(panel.ChooseBet(), 100);
    EXPECT_TRUE(std::equal(panel.betData.begin(), panel.betData.end(), BetLadder::kRungs.begin(), BetLadder::kRungs.end()));
    EXPECT_EQ(panel.GetNextBet(4), 750);
    panel.chooseBet = 25'000'000;  // rung 27
    // Four rungs above 27 lies past the end of the 30-rung ladder, so the top bet is returned.
    EXPECT_EQ(panel.GetNextBet(4), 100'000'000);
    EXPECT_EQ(UIChooseBetPanel::UnlockedRungCount(116), 30);
    // Rungs count from 0 here: level 8 opens rungs 0 to 2, and rung 3 follows at level 12.
    EXPECT_EQ(UIChooseBetPanel::UnlockLevel(3), 12);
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
