#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "game/bonuses/UIDailyBonusPanel.h"
#include "game/bonuses/UITimeCollect.h"
#include "game/lobby/FreeCoinsAdvice.h"

// What the store tells a player short of coins follows what is open to them now.
namespace {

class FreeCoinsAdviceTest : public LobbyFixture {
protected:
    UITimeCollect& Timed() { return *Object("UITimeCollect").GetComponent<UITimeCollect>(); }
};

TEST_F(FreeCoinsAdviceTest, ANewPlayerHasTheTimedAndDailyBonusesAndALowerBet) {
    const std::vector<std::string> ways{"TIMED BONUS READY IN THE LOBBY", "DAILY BONUS READY IN THE LOBBY",
                                        "OR PLAY A LOWER BET"};
    EXPECT_EQ(FreeCoinsAdvice::WaysNow(), ways);
}

TEST_F(FreeCoinsAdviceTest, BonusesTakenShowTheCountdownAndCoinsBelowTheLeastBetOfferNoLowerBet) {
    UIDailyBonusPanel::instance()->OnBtnCollect();
    Timed().OnBtnCollect();  // the next step opens in five minutes
    data->TotalCoins(99);
    EXPECT_EQ(FreeCoinsAdvice::WaysNow(), std::vector<std::string>{"TIMED BONUS IN 4:59"});
}

}  // namespace
