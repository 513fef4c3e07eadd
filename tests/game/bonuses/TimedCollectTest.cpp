/*
 * Checks the bonus that can be collected again after a wait, by its button, its countdown text and
 * the coins paid. The tests separate setting the wall clock, which must not change the wait, from
 * advancing the clock, which does.
 */
#include <gtest/gtest.h>

#include "BonusLobbyFixture.h"
#include "game/bonuses/UITimeCollect.h"

namespace {

class TimedCollect : public BonusLobbyFixture {};

// While the game runs only real time counts (the fixture's clock moves only when advanced).
TEST_F(TimedCollect, AWallClockMovedWhileTheLobbyIsOpenNeitherShortensNorRestartsTheWait) {
    TapOn("UITimeCollect/btnCollect");
    EXPECT_EQ(TextOf("txtTimeShow"), "$3,000 BONUS\nin  00:04:59");
    clock->Set(eng::DateTime::FromParts(2026, 12, 14, 9));
    RunSeconds(1.05);
    EXPECT_EQ(TextOf("txtTimeShow"), "$3,000 BONUS\nin  00:04:59");
    clock->Set(eng::DateTime::FromParts(2026, 12, 15, 9));
    RunSeconds(1.05);
    EXPECT_EQ(TextOf("txtTimeShow"), "$3,000 BONUS\nin  00:04:59");
    EXPECT_FALSE(Shown("UITimeCollect/btnCollect"));
    // The text showed 4:59, which is 299 seconds: after 298 one is still missing, and the next one
    // makes the bonus due.
    clock->Advance(298);
    RunSeconds(1.05);
    EXPECT_FALSE(Shown("UITimeCollect/btnCollect"));
    clock->Advance(1);
    RunSeconds(1.05);
    EXPECT_TRUE(Shown("UITimeCollect/btnCollect"));
}

TEST_F(TimedCollect, ADueStepIsPaidOnceHoweverOftenItIsPressed) {
    const std::int64_t before = data->TotalCoins();
    TapOn("UITimeCollect/btnCollect");
    // Calls the handler without the button, so the second press has to be refused by the bonus
    // itself: one payment of 2,000 and a count of 1.
    Object("UITimeCollect").GetComponent<UITimeCollect>()->OnBtnCollect();
    EXPECT_EQ(data->TotalCoins(), before + 2000);
    EXPECT_EQ(store->GetInt(UITimeCollect::kCollectCountKey, -1), 1);
}

}  // namespace
