/*
 * Evaluates hands through a loaded EvalTable, whose controller and panel supply the game, bet
 * level and chosen bet, then asks Win for the best result from the same pay table. Each test loads
 * a game before it evaluates anything.
 */
#include "game/machines/Win.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/machines/EvalTable.h"

namespace {

using enum WinType;

// The table scores a hand under the controller's game, bet level and chosen bet.
TEST(Win, ScoresUnderTheControllersGameAndBet) {
    EvalTable table;
    table.Load(LevelScene::DEUCES_WILD);
    table.ctrl->curBetId = 5;
    table.panel->chooseBet = 300;

    const std::vector<Win> wins = table.Evaluate("2c Ts Js Qs Ks");
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0].winType, STRAIGHT_FLUSH);
    // At bet level 5 this hand pays 40 credits, and each credit is worth the chosen 300, giving
    // 12,000 coins.
    EXPECT_EQ(wins[0].winCoins, 40 * 300);
    EXPECT_EQ(wins[0].winColor, MyColor::yellow);
    const Win best = Win::GetMaxWin(*table.payTable);
    EXPECT_EQ(best.winType, ROYAL_FLUSH_Wg_DEUCE);
    EXPECT_EQ(best.winCoins, 1000 * 300);
}

TEST(Win, TheLatestEvaluationIsTheOneTheBestIsTakenFrom) {
    EvalTable table;
    table.Load(LevelScene::JACKS_OR_BETTER);
    ASSERT_EQ(table.Evaluate("Ts Js Qs Ks As").size(), 4u);
    EXPECT_EQ(table.ctrl->listWins.size(), 4u);

    // A losing hand must clear the four wins of the royal before it, or GetMaxWin would still
    // report them.
    EXPECT_TRUE(table.Evaluate("2s 7h 9c Jd Ks").empty());
    EXPECT_TRUE(table.ctrl->listWins.empty());
    const Win none = Win::GetMaxWin(*table.payTable);
    EXPECT_EQ(none.winType, NONE);
    EXPECT_EQ(none.winCoins, 0);
    EXPECT_EQ(none.winColor, MyColor::yellow);
}

TEST(Win, NoHandWinsWithoutATableOrFiveCards) {
    EvalTable table;
    table.Load(LevelScene::JACKS_OR_BETTER);
    EXPECT_TRUE(Win::CheckWinUseCardData(EvalTable::Hand("Ts Js Qs Ks")).empty());
    std::vector<CardPtr> notDealt = EvalTable::Hand("Ts Js Qs Ks As");
    // The hand still has five places, so it is the null card that gets it refused, not the count.
    notDealt[2] = nullptr;
    EXPECT_TRUE(Win::CheckWinUseCardData(notDealt).empty());
    table.ctrl->payTable = nullptr;
    EXPECT_TRUE(table.Evaluate("Ts Js Qs Ks As").empty());
}

}  // namespace
