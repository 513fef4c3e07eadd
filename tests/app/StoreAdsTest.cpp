/*
 * Plays scripted runs of the game to check when ads appear, how often they are attempted and what
 * a rewarded video pays. Entering a table leads to an interstitial attempt, while closing the shop
 * opens the offer of a video. The "AD" log lines count attempts and adShowing tells what is on
 * screen, so an attempt that shows nothing can still be seen. A test that needs another
 * configuration calls Open before its first Run, because Run opens a default game when there is
 * none. Totals start from 20,000 coins, so 23,000 means that exactly one video has paid.
 */
#include <gtest/gtest.h>

#include "StoreRunFixture.h"

namespace {

// Starts from the lobby and ends on the table; the state check at the end stops a test from going
// on from the wrong screen.
constexpr const char* kEnterTable =
    "tap btnNormalPlay\nwait 1.2\ntap objNormalPlayBG/JACKS_OR_BETTER\nwait 2.5\nexpect-state screen table\n";
constexpr const char* kLeaveTable = "key Escape\nwait 1.5\nexpect-state screen list\n";

class StoreAds : public StoreRunFixture {
protected:
    // Interstitials from the served network, as a configuration may ask.
    static AppConfig ServedInterstitials() {
        AppConfig config;
        config.store.interstitialPlatform = AdPlatform::Chartboost;
        return config;
    }
};

// The first attempt comes a little over 4 s after 12:00:00, from 3 s to reach the lobby and 1.2 s
// in the list. The later clock settings are therefore 96 s and 126 s past noon, which puts the
// taps about 92 s and 122 s after it.
TEST_F(StoreAds, InterstitialsArePacedToOneAttemptInTwoMinutes) {
    Run("clock 2026-06-01 12:00:00\n" + std::string(kToLobby) + kEnterTable);
    EXPECT_EQ(LoggedLines("AD"), 1);
    Run(std::string(kLeaveTable) + "wait 40\n");
    // 90 s after the first: dropped, and no "AD".
    Run("clock 2026-06-01 12:01:36\n" + std::string("tap objNormalPlayBG/JACKS_OR_BETTER\nwait 2.5\n") + kLeaveTable);
    EXPECT_EQ(LoggedLines("AD"), 1);
    // Two minutes after the first: it passes.
    Run("clock 2026-06-01 12:02:06\ntap objNormalPlayBG/JACKS_OR_BETTER\nwait 1\n");
    // The count covers the whole run, so 2 means one new attempt. It comes only some 30 s after
    // the dropped one, which shows that a dropped attempt does not start the two minutes again.
    EXPECT_EQ(LoggedLines("AD"), 2);
}

// The close button is hidden at first and appears within 5 s, so the player cannot dismiss the ad
// at once.
TEST_F(StoreAds, AnInterstitialOfTheServedNetworkCoversTheTableUntilItEnds) {
    Open(ServedInterstitials());
    Run("ads fill on\n" + std::string(kToLobby) + kEnterTable +
        "expect-state adShowing interstitial\n"
        "expect SampleAd/btnCloseAd active 0\n"
        "wait 5\nexpect SampleAd/btnCloseAd active 1\n"
        "tap SampleAd/btnCloseAd\nframes 1\nexpect-state adShowing none\n");
}

TEST_F(StoreAds, LeftOnTheGoogleDefaultNoInterstitialEverShows) {
    Run("ads fill on\n" + std::string(kToLobby) + kEnterTable + "expect-state adShowing none\n");
    // The attempt is still made and logged with the default platform; only the showing is missing,
    // even though the simulator has ads to fill it.
    EXPECT_EQ(LoggedLines("AD"), 1);
}

TEST_F(StoreAds, WithAdsRemovedNoInterstitialShowsButTheAttemptIsLoggedAndVideosStillPay) {
    Open(ServedInterstitials());
    // isNoAd is set before the start so that the game loads it. Leaving the table then returns to
    // the list, from where the next script's Escape goes back to the lobby and its shop.
    Run("set isNoAd int 1\nads fill on\n" + std::string(kToLobby) + "expect-state isNoAd 1\n" + kEnterTable +
        "expect-state adShowing none\n" + kLeaveTable);
    EXPECT_EQ(LoggedLines("AD"), 1);
    Run("key Escape\nwait 1.5\ntap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
        "tap objVideoPanel/btnWatchVideo\nexpect-state adShowing reward\n"
        "ad-finish watched\nwait 2.5\nexpect-state coins 23000\n");
}

// Stored the moment it is earned: the coins' flight only shows it.
TEST_F(StoreAds, AWatchedVideoPaysAtOnceAndClosesTheOffer) {
    // The coins are checked on the first frame after closing and again 2.1 s later: the first
    // proves that the pay does not wait for the flight, the second that the flight adds nothing of
    // its own.
    Run("ads fill on\n" + std::string(kToLobby) +
        "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
        "tap objVideoPanel/btnWatchVideo\n"
        "expect-state adShowing reward\nexpect SampleAd/txtCountdown text \"Reward in 10\"\n"
        "wait 10\nexpect SampleAd/txtCountdown text \"Reward earned\"\n"
        "tap SampleAd/btnCloseAd\nframes 1\n"
        "expect-state adShowing none\nexpect objVideoPanel active 0\n"
        "expect-state coins 23000\nexpect-settings totalCoins 23000\n"
        "wait 2.1\nexpect-state coins 23000\n");
}

// Ended after 4 of the 10 seconds, the video leaves the total at 20,000 and the offer open, so the
// player can try again. A watched video closes the offer instead.
TEST_F(StoreAds, AVideoClosedBeforeItsEndPaysNothing) {
    Run("ads fill on\n" + std::string(kToLobby) +
        "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
        "tap objVideoPanel/btnWatchVideo\nwait 4\nad-finish closed\nwait 3\n"
        "expect-state adShowing none\nexpect-state coins 20000\nexpect objVideoPanel active 1\n");
}

// As real rewarded videos do: a close control from the start, which asks before
// the reward is lost; the countdown stands still while it asks.
TEST_F(StoreAds, ClosingAVideoEarlyAsksFirstAndResumingKeepsTheReward) {
    // After 4 s of 10 the countdown stands at 6. The 3 s spent on the question must not lower it
    // to 3, so a further 6 s after resuming are needed before the reward is earned.
    Run("ads fill on\n" + std::string(kToLobby) +
        "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
        "tap objVideoPanel/btnWatchVideo\nexpect SampleAd/btnCloseAd active 1\nwait 4\n"
        "tap SampleAd/btnCloseAd\nframes 1\n"
        "expect SampleAd/objForfeit active 1\n"
        "expect SampleAd/txtForfeit text \"Close the video? You will lose the reward.\"\n"
        "wait 3\nexpect SampleAd/txtCountdown text \"Reward in 6\"\n"
        "tap SampleAd/btnResume\nframes 1\nexpect SampleAd/objForfeit active 0\n"
        "wait 6\nexpect SampleAd/txtCountdown text \"Reward earned\"\n"
        "tap SampleAd/btnCloseAd\nframes 1\nexpect-state adShowing none\n"
        "wait 2.5\nexpect-state coins 23000\n");
}

// Reaches the same end as a closed video, but by the player's own taps: the close button only
// raises the question, and btnForfeit is what ends the video.
TEST_F(StoreAds, GivingUpAVideoOnTheQuestionPaysNothing) {
    Run("ads fill on\n" + std::string(kToLobby) +
        "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
        "tap objVideoPanel/btnWatchVideo\nwait 2\ntap SampleAd/btnCloseAd\nframes 1\n"
        "tap SampleAd/btnForfeit\nframes 1\nexpect-state adShowing none\n"
        "wait 3\nexpect-state coins 20000\nexpect objVideoPanel active 1\n");
}

// The offer still opens without an ad to play, but shows a text in place of the watch button, so
// there is nothing to tap that could fail.
TEST_F(StoreAds, WithoutFillNoVideoPlays) {
    Run(std::string(kToLobby) + "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\n"
                                "expect objVideoPanel/btnWatchVideo active 0\nexpect objVideoPanel/txtNoVideo active 1\n"
                                "frames 1\nexpect-state adShowing none\n");
}

}  // namespace
