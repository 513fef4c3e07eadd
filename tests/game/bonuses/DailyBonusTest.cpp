/*
 * Checks the daily bonus: first how days and seconds are counted from a fixed date, then the panel
 * that pays one ladder step a day. The panel tests store yesterday's day number and a ladder
 * position before the scene is made, then collect and compare coins, ticks, texts and the stored
 * step.
 */
#include <gtest/gtest.h>

#include "BonusLobbyFixture.h"
#include "game/bonuses/BonusClock.h"
#include "game/bonuses/UIDailyBonusPanel.h"

namespace {

TEST(BonusClockTest, DaysAndSecondsCountFromTheTenthOfDecember2018) {
    using eng::DateTime;
    EXPECT_EQ(BonusClock::DayNumber(DateTime::FromParts(2018, 12, 11)), 1);
    EXPECT_EQ(BonusClock::DayNumber(DateTime::FromParts(2018, 12, 10, 23, 59, 59)), 0);
    // Noon on the 9th is half a day before the start and counts as day -1, not 0: days before the
    // start are rounded down.
    EXPECT_EQ(BonusClock::DayNumber(DateTime::FromParts(2018, 12, 9, 12)), -1);
    EXPECT_EQ(BonusClock::Seconds(DateTime::FromParts(2018, 12, 10, 0, 1, 5)), 65);
    // This many seconds does not fit in 32 bits, so the count has to be 64 bits wide.
    EXPECT_EQ(BonusClock::Seconds(DateTime::FromParts(9999, 12, 31)), 251'857'814'400);
}

// Collected yesterday at the fourth step (10,000).
class DailyBonus : public BonusLobbyFixture {
protected:
    void StoreBefore(eng::ISettingsStore& store) override {
        // Yesterday's number makes today the next day in a row, so the ladder goes on from step 4
        // to step 5.
        store.SetInt(UIDailyBonusPanel::kLastBonusDayKey, BonusClock::DayNumber(OpenedAt()) - 1);
        store.SetInt(UIDailyBonusPanel::kCurBonusLevelKey, 4);
    }
    UIDailyBonusPanel& Panel() { return *UIDailyBonusPanel::instance(); }
    int TicksShown() {
        int shown = 0;
        for (int i = 0; i < UIDailyBonusPanel::kLadderSteps; ++i)
            shown += Shown("hookParent/imgHook_" + std::to_string(i)) ? 1 : 0;
        return shown;
    }
};

TEST_F(DailyBonus, TheNextStepWaitsWithTheDaysCollectedTicked) {
    EXPECT_TRUE(Shown("btnDailyBonus/imgBadge"));
    TapOn("btnDailyBonus");
    RunSeconds(0.6);
    EXPECT_EQ(TextOf("txtDailyBonus"), "12,000");
    EXPECT_EQ(TextOf("txtParent/txtLadder_6"), "20,000");
    EXPECT_EQ(TicksShown(), 4);
    const std::int64_t before = data->TotalCoins();
    TapOn("UIDailyBonusPanel/btnCollect");
    // Calling the handler directly goes past the button's own state, so the panel itself has to
    // refuse the second payment.
    Panel().OnBtnCollect();  // a second press in the same frame
    EXPECT_EQ(data->TotalCoins(), before + 12000);
    EXPECT_EQ(TicksShown(), 5);
    EXPECT_EQ(TextOf("txtDailyBonus"), "12,000");
    EXPECT_EQ(store->GetInt(UIDailyBonusPanel::kCurBonusLevelKey, -1), 5);
    RunSeconds(1.1);
    EXPECT_FALSE(Shown("btnDailyBonus/imgBadge"));
}

TEST_F(DailyBonus, APanelLeftOpenAcrossMidnightOffersTheNextDayWithinASecond) {
    TapOn("btnDailyBonus");
    RunSeconds(0.6);
    TapOn("UIDailyBonusPanel/btnCollect");
    RunSeconds(2);
    EXPECT_FALSE(Shown("UIDailyBonusPanel/btnCollect"));
    clock->Set(eng::DateTime::FromParts(2026, 12, 15, 0, 0, 1));
    // Slightly more than a second, enough for the open panel to notice the new date and offer the
    // sixth step.
    RunSeconds(1.05);
    EXPECT_TRUE(Shown("UIDailyBonusPanel/btnCollect"));
    EXPECT_EQ(TextOf("txtDailyBonus"), "15,000");
}

}  // namespace
