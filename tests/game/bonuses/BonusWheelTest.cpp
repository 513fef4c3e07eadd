/*
 * Checks the bonus wheel from the arithmetic of a single segment up to the payout of a whole spin.
 * The first tests call the static angle and level functions alone; the others open the form in the
 * lobby scene, press SPIN, run the frames and compare the three discs, the form's values, the
 * texts and the player's coins. The winners are drawn by the game, so expected totals are computed
 * from what the discs report. A test must open the form before it spins, and spin before it
 * collects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BonusLobbyFixture.h"
#include "engine/anim/Tweening.h"
#include "engine/ui/NumberFormat.h"
#include "game/bonuses/ABigBonus.h"
#include "game/bonuses/AllBigBonus.h"
#include "game/bonuses/BigBonusForm.h"

namespace {

// With eight segments a slice is 45 degrees, so its middle lies at id * 45 + 22.5, cut to a whole
// number: id 1 gives 67.5 and reads 67. The rest angle is ten full turns backwards plus the
// segment's angle: -3600 - 112 = -3712.
TEST(BonusWheelSegments, EightSegmentsSitInTheMiddleOfTheirSlices) {
    const int expected[] = {22, 67, 112, 157, 202, 247, 292, 337};
    for (int id = 0; id < 8; ++id) EXPECT_EQ(ABigBonus::AngleOf(id, 8), expected[id]) << id;
    EXPECT_FLOAT_EQ(AllBigBonus::RestAngle(112), -3712);
}

// The cases fit a factor of 1 + level / 10 in whole numbers: 2 at level 15 is doubled to 4, and 9
// at level 120 becomes 9 * 13 = 117. The values 10 and 1000 are amounts and stay the same at
// higher levels.
TEST(BonusWheelSegments, OnlyMultipliersGrowWithTheLevel) {
    struct Case {
        std::int32_t value, level, shown;
    };
    for (const Case& c : {Case{2, 5, 2}, Case{2, 15, 4}, Case{9, 120, 117}, Case{9, 9, 9}, Case{1000, 50, 1000},
                          Case{10, 30, 10}})
        EXPECT_EQ(ABigBonus::Scaled(c.value, c.level), c.shown) << c.value << " at level " << c.level;
}

class BonusWheel : public BonusLobbyFixture {
protected:
    BigBonusForm& Form() { return *BigBonusForm::instance(); }
    AllBigBonus& Wheel(const std::string& name) { return *Object(name).GetComponent<AllBigBonus>(); }
    void Open() {
        Form().ShowBigBonus();
        RunSeconds(0.1);
    }
};

// The turn a label shows on screen, from -180 to 180 degrees: upright within a quarter turn of 0.
float ScreenTurn(const eng::SceneObject& label) {
    // The world transform includes the turn of the disc and of the segment, which the label's own
    // rotation would leave out.
    const eng::Affine toWorld = label.localToWorld();
    return std::atan2(toWorld.b, toWorld.a) * 180.0f / 3.14159265f;
}

TEST_F(BonusWheel, EveryLabelReadsUprightAtRestAndAfterASpin) {
    Open();
    auto expectUpright = [this](const char* when) {
        for (const char* disc : {"collectWheel", "bonusWheel", "betWheel"})
            for (int id = 0; id < 8; ++id) {
                const auto& label = Object(std::string(disc) + "/bonusRound/segment_" + std::to_string(id) + "/bonusTxt");
                // Half a degree beyond the quarter turn is allowed, so a label lying almost
                // exactly sideways does not fail on rounding.
                EXPECT_LE(std::abs(ScreenTurn(label)), 90.5f) << disc << " " << id << " " << when;
            }
    };
    expectUpright("at rest");
    TapOn("spinButton");
    RunSeconds(5);
    expectUpright("after the spin");
}

TEST_F(BonusWheel, SegmentTextsShowMultipliersAndAmounts) {
    Open();
    EXPECT_EQ(TextOf("betWheel/bonusRound/segment_0/bonusTxt"), "X1");
    EXPECT_EQ(TextOf("betWheel/bonusRound/segment_5/bonusTxt"), "X9");
    EXPECT_EQ(TextOf("collectWheel/bonusRound/segment_1/bonusTxt"), "5,000");
}

// The bet starts at 1 because it multiplies the other two discs, which start at 0: 1 * (0 + 0) =
// 0.
TEST_F(BonusWheel, BeforeAnyDiscLandsTheTotalReadsZeroAndNothingCanBeCollected) {
    Open();
    EXPECT_EQ(TextOf("totalWinText"), "0");
    EXPECT_EQ(TextOf("bigBonusBetText"), "1");
    EXPECT_FALSE(Shown("collectButton"));
    EXPECT_TRUE(Shown("spinButtonPart"));
}

TEST_F(BonusWheel, EveryDiscComesToRestWithItsWinnerAtThePointerAndTheTotalIsPaid) {
    Open();
    const std::int64_t before = data->TotalCoins();
    TapOn("spinButton");
    RunSeconds(0.5);
    EXPECT_FALSE(Object("spinButton").GetComponent<eng::Button>()->interactable());
    EXPECT_FALSE(Shown("spinButtonPart"));
    EXPECT_TRUE(Shown("collectWheel/bonusPart"));
    // Together with the half second above this makes 3.7 seconds since SPIN, by which time the
    // three discs have landed.
    RunSeconds(3.2);
    for (const char* name : {"collectWheel", "bonusWheel", "betWheel"}) {
        AllBigBonus& wheel = Wheel(name);
        ASSERT_TRUE(wheel.winBigBonus) << name;
        EXPECT_FLOAT_EQ(wheel.bonusRound->localRotation(), AllBigBonus::RestAngle(wheel.winBigBonus->bonusAngel)) << name;
        EXPECT_FALSE(wheel.bonusPart->activeSelf()) << name;
    }
    // The bet disc multiplies the sum of the other two: a bet of 2 with 5,000 and 500 pays 11,000.
    const std::int32_t total = Form().bigBonusBetValue * (Form().bigBonusCollectValue + Form().bigBonusBonusValue);
    EXPECT_EQ(Form().bigBonusCollectValue, Wheel("collectWheel").winBigBonus->bonusValue);
    EXPECT_EQ(Form().bigBonusBetValue, Wheel("betWheel").winBigBonus->bonusValue);
    EXPECT_EQ(Form().totalCollectValue, total);
    EXPECT_EQ(TextOf("totalWinText"), eng::NumberFormat::N0(total));
    TapOn("collectButton");
    EXPECT_EQ(data->TotalCoins(), before + total);
    EXPECT_FALSE(Shown("collectButton"));
    RunSeconds(2.1);
    EXPECT_FALSE(Shown("BigBonusForm"));
}

// The result is fixed at SPIN: a disc still turning at COLLECT comes to rest on its winner, and the whole result is paid once.
TEST_F(BonusWheel, CollectingWhileADiscStillTurnsLandsItAndPaysTheSpinOnce) {
    // Six seconds keep this disc turning well after the other two have landed, so COLLECT can be
    // pressed in between.
    Wheel("bonusWheel").spinTime = 6;
    Open();
    const std::int64_t before = data->TotalCoins();
    TapOn("spinButton");
    // The spin is already stored as owed when SPIN is pressed, with the winning ids in the order
    // collect, bonus, bet, in a form such as "3,0,5".
    EXPECT_EQ(store->GetInt("wheelOwed", 0), 1);
    const std::string spin = store->GetString("wheelSpin", "");
    EXPECT_EQ(spin, std::to_string(Wheel("collectWheel").winBonusID) + "," + std::to_string(Wheel("bonusWheel").winBonusID) +
                        "," + std::to_string(Wheel("betWheel").winBonusID));
    RunSeconds(3.7);
    ASSERT_TRUE(Shown("collectButton"));
    // The form takes a disc's value when the disc lands, so this one still counts as 0 although
    // its winner is fixed.
    EXPECT_EQ(Form().bigBonusBonusValue, 0);
    TapOn("collectButton");
    // Computed after the tap on purpose: collecting lands the last disc, and its value is missing
    // from the total before that.
    const std::int32_t total = Form().bigBonusBetValue * (Form().bigBonusCollectValue + Form().bigBonusBonusValue);
    EXPECT_EQ(Form().bigBonusBonusValue, Wheel("bonusWheel").winBigBonus->bonusValue);
    EXPECT_EQ(data->TotalCoins(), before + total);
    // Both keys go when the coins are paid, so the same spin is no longer marked as owed.
    EXPECT_FALSE(store->HasKey("wheelOwed"));
    EXPECT_FALSE(store->HasKey("wheelSpin"));
    RunSeconds(1.8);
    EXPECT_EQ(data->TotalCoins(), before + total);
    EXPECT_FALSE(Shown("collectButton"));
}

TEST_F(BonusWheel, TheNextShowingSpinsTheFullTurnsAgainFromWhereTheDiscsRest) {
    Open();
    TapOn("spinButton");
    RunSeconds(3.7);
    TapOn("spinButton");  // disabled: nothing more turns
    EXPECT_FALSE(eng::tween::IsTweening(*Wheel("betWheel").bonusRound));
    TapOn("collectButton");
    RunSeconds(2.1);
    Open();
    EXPECT_TRUE(Object("spinButton").GetComponent<eng::Button>()->interactable());
    EXPECT_EQ(TextOf("totalWinText"), "0");
    TapOn("spinButton");
    RunSeconds(0.02);
    const float start = Wheel("collectWheel").bonusRound->localRotation();
    // A disc that came to rest at -3712 must start again from within one turn, such as -112.
    // Otherwise the next rest angle, also near -3700, would be hardly any distance away.
    EXPECT_GT(start, -360.0f);
    RunSeconds(3.7);
    // The shortest possible turn is from segment 7 to segment 0: from about -337 to -3622, which
    // is -3285 and still below the limit.
    EXPECT_LT(Wheel("collectWheel").bonusRound->localRotation() - start, -3200.0f);
}

class BonusWheelAtLevel15 : public BonusWheel {
protected:
    // The level is stored before the scene is made, because the segments are scaled when the wheel
    // is set up.
    void StoreBefore(eng::ISettingsStore& store) override { store.SetInt("playerLevel", 15); }
};

// Level 15 gives the factor 2, so a multiplier of 2 reads X4, while the coin amount is left
// unscaled.
TEST_F(BonusWheelAtLevel15, MultipliersAreDoubledAtSetUp) {
    Open();
    EXPECT_EQ(TextOf("betWheel/bonusRound/segment_2/bonusTxt"), "X4");
    EXPECT_EQ(TextOf("collectWheel/bonusRound/segment_0/bonusTxt"), "1,000");
}

}  // namespace
