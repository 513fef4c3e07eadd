/*
 * Checks the tip, mini tip and win panels by showing them, letting simulated time pass and tapping
 * on the canvas. The tip and the win panel share one dimming mask, while the mini tip leaves it
 * alone and goes away by itself. A win runs in a fixed order: the title swells and settles, the
 * coins count up, and then the collect button pops in. Many checks therefore depend on how many
 * seconds have run since the panel was shown, and the waits within a test add up.
 */
#include "game/presentation/TipPanel.h"

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/presentation/AnimToolFixture.h"
#include "game/presentation/BigWinShow.h"
#include "game/scenes/TipPanelBuilder.h"

using eng::SceneObject;

namespace {

class TipPanelTest : public AnimToolFixture {
protected:
    void SetUp() override {
        AnimToolFixture::SetUp();
        tip = &BuildTipPanel(canvas());
        // One frame lets the newly built panel set itself up before a test looks at it.
        Frames(1);
    }

    // Asks for activity in the hierarchy, so an object under a hidden parent counts as hidden too.
    static bool Shown(const eng::Ref<SceneObject>& object) { return object->activeInHierarchy(); }
    SceneObject& collect() const { return tip->btnWinCollect->gameObject(); }
    // Taps a place and not the object itself. If the object is inactive, the tap goes to whatever
    // else is there, which the skipping tests rely on.
    void TapOn(const SceneObject& object) { Tap(eng::RectCenterInCanvas(object)); }

    TipPanel* tip = nullptr;
};

TEST_F(TipPanelTest, StartsWithEveryPanelAndTheDimmingHiddenAndIsFoundInTheScene) {
    EXPECT_FALSE(Shown(tip->objMask));
    EXPECT_FALSE(Shown(tip->tipPanel));
    EXPECT_FALSE(Shown(tip->miniTipPanel));
    EXPECT_FALSE(Shown(tip->winPanel));
    EXPECT_EQ(TipPanel::Find(), tip);
}

TEST_F(TipPanelTest, AnEmptyMessageShowsEachPanelsOwnText) {
    tip->ShowTipPanelWithString("");
    tip->ShowMiniTipPanelWithString("");
    tip->ShowWinPanelWithString(true, 5000, "");
    EXPECT_EQ(tip->txtTip->text(), "TIP PANEL");
    EXPECT_EQ(tip->txtMiniTip->text(), "MINI TIP");
    EXPECT_EQ(tip->txtWinTip->text(), "YOU WIN");
    // The amount is counted up, so the full 5,000 can be read only after the count has had time to
    // end.
    RunSeconds(2);
    EXPECT_EQ(tip->txtWinCoins->text(), "5,000");
}

TEST_F(TipPanelTest, TheTipOpensOverTheDimmingAndItsCloseButtonClosesBoth) {
    tip->ShowTipPanelWithString("PLEASE FINISH DEALS");
    EXPECT_EQ(tip->txtTip->text(), "PLEASE FINISH DEALS");
    EXPECT_TRUE(Shown(tip->tipPanel));
    // The tip starts at 0.8 of its size and grows from there; the half second below lets that
    // finish before the tap.
    EXPECT_FLOAT_EQ(tip->tipPanel->localScale().x, 0.8f);
    EXPECT_TRUE(Shown(tip->objMask));
    EXPECT_FALSE(Played("panelShow"));
    RunSeconds(0.5);

    TapOn(*tip->tipPanel->FindDeep("btnClose"));
    // The dimming goes at once, while the panel itself needs the 0.3 seconds below to close.
    EXPECT_FALSE(Shown(tip->objMask));
    EXPECT_TRUE(Played("deal"));
    RunSeconds(0.3);
    EXPECT_FALSE(Shown(tip->tipPanel));
}

TEST_F(TipPanelTest, WithoutTheAnimationServiceTheTipStillOpensAndCloses) {
    eng::Destroy(tool->gameObject());
    // The frame lets the destruction take effect before the panel is used without its animations.
    Frames(1);
    tip->ShowTipPanelWithString("PLEASE FINISH DEALS");
    EXPECT_TRUE(Shown(tip->tipPanel));
    EXPECT_TRUE(Shown(tip->objMask));
    // No time is run after this call: without the animation service, closing must be complete on
    // return.
    tip->ClosePanel(*tip->tipPanel);
    EXPECT_FALSE(Shown(tip->tipPanel));
    EXPECT_FALSE(Shown(tip->objMask));
}

TEST_F(TipPanelTest, TheMiniTipShowsAtTheCentreForThreeSecondsWithoutDimming) {
    // Moved away from the centre first, so that the position check proves that showing the tip
    // puts it back.
    tip->miniTipPanel->SetAnchoredPosition({120, -300});
    tip->ShowMiniTipPanelWithString("YOU UNLOCKED NEW BET");
    EXPECT_TRUE(Shown(tip->miniTipPanel));
    EXPECT_EQ(tip->miniTipPanel->anchoredPosition(), (eng::Vec2{0, 0}));
    EXPECT_FALSE(Shown(tip->objMask));
    // 2.9 seconds is just short of the three, and 0.15 more makes 3.05, just past them.
    RunSeconds(2.9);
    EXPECT_TRUE(Shown(tip->miniTipPanel));
    RunSeconds(0.15);
    EXPECT_FALSE(Shown(tip->miniTipPanel));
    EXPECT_FALSE(Shown(tip->objMask));
}

TEST_F(TipPanelTest, AMiniTipForATargetShowsOneWorldUnitAboveIt) {
    SceneObject& target = eng::ui::NewObject(canvas(), "btnBet", {.at = {-100, -300}});
    tip->ShowMiniTipPanelWithString("YOU UNLOCKED NEW BET", &target);
    const eng::Vec2 above = target.worldPosition() + eng::Vec2{0, AnimTool::kWorldUnit};
    EXPECT_NEAR(tip->miniTipPanel->worldPosition().x, above.x, 1e-3f);
    EXPECT_NEAR(tip->miniTipPanel->worldPosition().y, above.y, 1e-3f);
}

TEST_F(TipPanelTest, TheWinPanelCelebratesCountsAndOnlyThenOffersItsCollectButton) {
    tip->ShowWinPanelWithString(true, 5000, "ROYAL FLUSH");
    EXPECT_TRUE(Shown(tip->winPanel));
    EXPECT_TRUE(Shown(tip->objMask));
    EXPECT_EQ(tip->txtWinTip->text(), "ROYAL FLUSH");
    EXPECT_EQ(tip->txtWinCoins->text(), "0");
    EXPECT_FALSE(collect().activeSelf());
    EXPECT_TRUE(Played("bigWin"));

    // The title is near double size at 0.5 seconds and back to normal at 0.8. At 1.05 the amount
    // is somewhere between 0 and 5,000, and the button is still missing.
    RunSeconds(0.5);
    EXPECT_NEAR(tip->txtWinTip->gameObject().localScale().x, 2, 0.02f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(tip->txtWinTip->gameObject().localScale().x, 1);
    RunSeconds(0.25);
    EXPECT_NE(tip->txtWinCoins->text(), "0");
    EXPECT_NE(tip->txtWinCoins->text(), "5,000");
    EXPECT_FALSE(collect().activeSelf());

    RunSeconds(0.3);  // 1.38 s: the count has ended
    EXPECT_EQ(tip->txtWinCoins->text(), "5,000");
    EXPECT_TRUE(collect().activeSelf());
    // The button becomes active at scale 0 and grows to full size afterwards, so being active does
    // not yet mean being visible.
    EXPECT_FLOAT_EQ(collect().localScale().x, 0);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(collect().localScale().x, 1);

    TapOn(collect());
    EXPECT_FALSE(Shown(tip->objMask));
    RunSeconds(0.3);
    EXPECT_FALSE(Shown(tip->winPanel));
    // Closing leaves the amount as it was; it does not fall back to 0 while the panel disappears.
    EXPECT_EQ(tip->txtWinCoins->text(), "5,000");
}

// A tap anywhere, on the banner, the amount or beside the panel, ends the wait at once.
class SkippedBigWinTest : public TipPanelTest, public ::testing::WithParamInterface<double> {};

TEST_P(SkippedBigWinTest, ATapShowsTheWholeWinAndOffersCollectWithoutClosing) {
    tip->ShowWinPanelWithString(true, 5000, "ROYAL FLUSH");
    RunSeconds(GetParam());
    TapOn(collect());  // where the button will be: it is not there yet
    EXPECT_EQ(tip->txtWinCoins->text(), "5,000");
    EXPECT_FLOAT_EQ(tip->txtWinTip->gameObject().localScale().x, 1);
    EXPECT_TRUE(Shown(tip->winPanel));
    EXPECT_TRUE(collect().activeSelf());

    RunSeconds(1.5);  // the title's own count would have started and ended by now
    EXPECT_EQ(tip->txtWinCoins->text(), "5,000");
    EXPECT_FLOAT_EQ(collect().localScale().x, 1);
    // The same spot as the first tap, but now the button is there and receives it, so this one
    // closes the panel.
    TapOn(collect());
    RunSeconds(0.3);
    EXPECT_FALSE(Shown(tip->winPanel));
}

// The moments fall while the title grows, while it shrinks back, and during the count.
INSTANTIATE_TEST_SUITE_P(SecondsIn, SkippedBigWinTest, ::testing::Values(0.1, 0.6, 1.0), ValueNames<double>());

TEST_F(TipPanelTest, ATapBesideThePanelSkipsTheCountToo) {
    tip->ShowWinPanelWithString(true, 5000, "");
    RunSeconds(0.2);
    Tap({40, 40});  // the screen's bottom-left corner
    EXPECT_EQ(tip->txtWinCoins->text(), "5,000");
    EXPECT_TRUE(Shown(tip->winPanel));
}

// The tier and banner expected for a win measured against its bet.
struct TierCase {
    std::int64_t win, bet;
    art::win_art::WinTier tier;
    const char* banner;
};

class BigWinTierTest : public TipPanelTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(BigWinTierTest, TheBannerAndTheRainGrowWithTheWinAgainstTheBet) {
    const TierCase& c = GetParam();
    EXPECT_EQ(TipPanel::TierOf(c.win, c.bet), c.tier);
    // Tiny bitmaps registered under the banner names give the panel a sprite to find for whichever
    // tier it picks.
    for (const char* banner : {"bannerBigWin", "bannerHugeWin", "bannerMegaWin"})
        eng::SpriteLibrary::Get().Add(banner, eng::Bitmap(4, 4));
    tip->ShowWinPanelWithString(true, c.win, "FULL HOUSE", c.bet);
    // Stops the test here if no banner was set, since the next line reads through the sprite.
    ASSERT_TRUE(tip->imgWinBanner->sprite());
    EXPECT_EQ(tip->imgWinBanner->sprite()->name, c.banner);
    RunSeconds(0.5);
    // The tier's number is the index into the coin table, so the order of the enum and of the
    // table must agree.
    EXPECT_EQ(tip->winShow->coinsFalling(), TipPanel::kRainCoins[static_cast<int>(c.tier)]);
}

// The cases sit on both sides of each limit. At a bet of 100, 1999 is still below 20 times the bet
// and 2000 reaches it; 4999 is below 50 times and 5000 reaches it. A bet of 0 gives the lowest
// tier whatever the win.
INSTANTIATE_TEST_SUITE_P(
    Wins, BigWinTierTest,
    ::testing::Values(TierCase{500, 100, art::win_art::WinTier::Big, "bannerBigWin"},
                      TierCase{1999, 100, art::win_art::WinTier::Big, "bannerBigWin"},
                      TierCase{2000, 100, art::win_art::WinTier::Huge, "bannerHugeWin"},
                      TierCase{4999, 100, art::win_art::WinTier::Huge, "bannerHugeWin"},
                      TierCase{5000, 100, art::win_art::WinTier::Mega, "bannerMegaWin"},
                      TierCase{400000, 500, art::win_art::WinTier::Mega, "bannerMegaWin"},
                      TierCase{5000, 0, art::win_art::WinTier::Big, "bannerBigWin"}),  // no bet known
    CaseNames<TierCase>([](const TierCase& c) { return std::to_string(c.win) + " of " + std::to_string(c.bet); }));

TEST_F(TipPanelTest, TheCoinsRainThroughTheCountAndStopFallingSoonAfter) {
    tip->ShowWinPanelWithString(true, 5000, "", 100);
    RunSeconds(1);
    EXPECT_TRUE(tip->winShow->raining());
    // Remembered so that a second reading 0.4 seconds later can show that the scale keeps
    // changing.
    const float raysAt = tip->imgWinRays->gameObject().localScale().x;
    RunSeconds(0.4);
    EXPECT_NE(tip->imgWinRays->gameObject().localScale().x, raysAt) << "the rays breathe";
    RunSeconds(TipPanel::kRainAfterCountSeconds + 3);  // the last coins have fallen through
    EXPECT_FALSE(tip->winShow->raining());
    EXPECT_EQ(tip->winShow->coinsFalling(), 0);
    EXPECT_TRUE(Shown(tip->winPanel)) << "the panel waits for its collect";

    TapOn(collect());
    RunSeconds(0.5);
    EXPECT_FALSE(Shown(tip->winPanel));
    // Once the panel has closed, its coins must be switched off as well, or they could show up
    // with the next win.
    for (const auto& coin : tip->winShow->coins) EXPECT_FALSE(coin->gameObject().activeSelf());
}

// A second big win while the first one's title celebrates, counts, or has just ended its count.
class SecondBigWinTest : public TipPanelTest, public ::testing::WithParamInterface<double> {};

TEST_P(SecondBigWinTest, CountsItsOwnAmountFromZeroBeforeOfferingCollect) {
    tip->ShowWinPanelWithString(true, 5000, "");
    RunSeconds(GetParam());
    tip->ShowWinPanelWithString(true, 9000, "FOUR ACES");
    RunSeconds(0.5);
    // Half a second into the second win its title is still celebrating. With the first win 0.6
    // seconds old at the start, that one would be 1.1 seconds in and counting, so a 0 here proves
    // its count was dropped.
    EXPECT_EQ(tip->txtWinCoins->text(), "0");
    EXPECT_FALSE(collect().activeSelf());
    RunSeconds(0.7);
    // 1.2 seconds into the second win. The first win's button would be due by now in each case, so
    // it must not appear on the second win's behalf.
    EXPECT_FALSE(collect().activeSelf());
    RunSeconds(0.8);
    EXPECT_EQ(tip->txtWinCoins->text(), "9,000");
    EXPECT_FLOAT_EQ(collect().localScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheFirst, SecondBigWinTest, ::testing::Values(0.6, 1.0, 1.4),
                         ValueNames<double>());

TEST_F(TipPanelTest, ClosingTheWinPanelPlaysNoCelebration) {
    // With false as the first argument there is neither celebration sound nor dimming, even though
    // an amount is passed.
    tip->ShowWinPanelWithString(false, 5000, "");
    EXPECT_FALSE(Played("bigWin"));
    EXPECT_FALSE(Shown(tip->objMask));
}

}  // namespace
