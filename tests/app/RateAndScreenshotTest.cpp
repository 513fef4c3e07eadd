/*
 * Plays the rate dialog and the screenshot key through text scripts, in which input lines such as
 * tap and key alternate with expect lines that check the outcome. The scripts are joined from
 * shared pieces and handed to Run. The dialog tests start with OpenOn, which chooses the app store
 * and goes to the lobby; the screenshot tests set dataDir before their first Run and then look at
 * the files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreRunFixture.h"
#include "game/store/StoreConfig.h"
#include "support/TempFolder.h"

namespace {

// Starts from the lobby, where btnSettings can be tapped, and goes through the settings panel to
// the rate dialog.
constexpr const char* kOpenDialog = "tap btnSettings\nwait 1\ntap UISettingPanel/btnRate\nwait 1\n";

// The star objects count from 0, so TapStars(4) taps rateStars_3 and then submits.
std::string TapStars(int stars) {
    return "tap RateApp/localRateForm/rateStars/rateStars_" + std::to_string(stars - 1) +
           "\ntap RateApp/localRateForm/submitButton\nwait 0.5\n";
}

class RateAndScreenshot : public StoreRunFixture {
protected:
    void OpenOn(eng::AppStore appStore) {
        AppConfig config;
        config.appStore = appStore;
        Open(config);
        Run(kToLobby);
    }
};

// Submit is off until a star is chosen. Three stars then close the dialog without the store
// prompt, open no address and leave the game unrated.
TEST_F(RateAndScreenshot, ThreeStarsCloseTheDialogAndSendNobodyAnywhere) {
    OpenOn(eng::AppStore::GooglePlay);
    Run(std::string(kOpenDialog) + "expect RateApp active 1\nexpect RateApp/subForm active 0\n"
                                   "expect RateApp/localRateForm/submitButton interactable 0\n" +
        TapStars(3) + "expect RateApp active 0\nexpect-state openedUrl \"\"\nexpect-state isRated 0\n");
}

TEST_F(RateAndScreenshot, FourStarsLeadToTheStorePromptWhoseConfirmOpensTheStorePage) {
    struct Case {
        eng::AppStore store;
        const char* url;
    };
    const Case cases[] = {
        {eng::AppStore::GooglePlay, "https://play.google.com/store/apps/details?id=com.example.videopoker"},
        {eng::AppStore::AmazonAppStore, "amzn://apps/android?p=com.example.videopoker"},
        {eng::AppStore::NotSpecified, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each round needs a closed game and a fresh store, or the IsRated 1 saved by the first
        // would still be there in the second. The test framework calls TearDown once more after
        // the last round, so it has to bear repeated calls.
        TearDown();
        store = std::make_shared<eng::MemorySettingsStore>();
        OpenOn(c.store);
        Run(std::string(kOpenDialog) + TapStars(4) +
            "expect RateApp/subForm active 1\nexpect RateApp/localRateForm active 0\n"
            "tap RateApp/subForm/rateInGooglePlayButton\nframes 1\n"
            "expect RateApp active 0\nexpect-state isRated 1\nexpect-settings IsRated 1\n"
            "expect txtMiniTip text \"THANK YOU!\"\nexpect-state openedUrl \"" +
            std::string(c.url) + "\"\n");
    }
}

// Even five stars do not mark the game as rated; that takes the confirm button of the prompt.
TEST_F(RateAndScreenshot, DecliningThePromptLeavesTheGameUnrated) {
    OpenOn(eng::AppStore::GooglePlay);
    Run(std::string(kOpenDialog) + TapStars(5) + "tap RateApp/subForm/declineButton\nframes 1\n"
                                                 "expect RateApp active 0\nexpect-state isRated 0\n"
                                                 "expect-state openedUrl \"\"\n");
}

// The two stars of the first visit must not linger: the first star is grey again and submit is
// off. A tap on the fifth star then leads to the prompt, as it would on a first visit.
TEST_F(RateAndScreenshot, OpenedAgainTheDialogStartsWithGreyStarsAndTheStarsStillCountOneToFive) {
    OpenOn(eng::AppStore::GooglePlay);
    Run(std::string(kOpenDialog) + TapStars(2) + kOpenDialog +
        "expect RateApp/localRateForm/rateStars/rateStars_0 color 0.500,0.500,0.500,1.000\n"
        "expect RateApp/localRateForm/submitButton interactable 0\n"
        "tap RateApp/localRateForm/rateStars/rateStars_4\n"
        "expect RateApp/localRateForm/rateStars/rateStars_4 color 1.000,1.000,1.000,1.000\n"
        "expect RateApp/localRateForm/submitButton interactable 1\n"
        "tap RateApp/localRateForm/submitButton\nwait 0.5\nexpect RateApp/subForm active 1\n");
}

TEST_F(RateAndScreenshot, AnApplicationIdentifierThatIsNoPackageNameOpensNothing) {
    OpenOn(eng::AppStore::AmazonAppStore);
    StoreConfig config;
    config.appId = "x&id=evil";
    // Installed after OpenOn, so that it replaces the identifier the game started with. Its & and
    // = would add a parameter of their own to a store address.
    StoreConfig::Install(config);
    Run(std::string(kOpenDialog) + TapStars(4) +
        "tap RateApp/subForm/rateInGooglePlayButton\nframes 1\nexpect-state openedUrl \"\"\n");
}

TEST_F(RateAndScreenshot, TheScreenshotKeySavesThePictureInTheDataFolder) {
    const testsupport::TempFolder dir("kacha");
    dataDir = dir.path();
    // The parts 2024, 3, 5, 9, 7 and 2 join without leading zeros to the 202435972 in the file's
    // name.
    Run(std::string(kToLobby) + "clock 2024-03-05 09:07:02\nkey G\nframes 2\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "KACHA" / "\u622a\u56fe202435972.png"));
}

// The design's name has no leading zeros: 11 January and 1 November at 10:05:03
// share one, and two shots in one second do too. Every shot is kept, and told.
TEST_F(RateAndScreenshot, ShotsWhoseNamesMeetAreAllKept) {
    const testsupport::TempFolder dir("kacha-twice");
    dataDir = dir.path();
    Run(std::string(kToLobby) +
        "clock 2027-01-11 10:05:03\nkey G\nframes 2\nexpect txtMiniTip text \"SCREENSHOT SAVED\"\n"
        "clock 2027-11-01 10:05:03\nkey G\nframes 2\nkey G\nframes 2\n");
    // Both 2027, 1, 11, 10, 5, 3 and 2027, 11, 1, 10, 5, 3 join to 20271111053. The second and
    // third shots therefore get _2 and _3.
    for (const char* name : {"\u622a\u56fe20271111053.png", "\u622a\u56fe20271111053_2.png", "\u622a\u56fe20271111053_3.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / "KACHA" / name)) << name;
}

TEST_F(RateAndScreenshot, AFailedScreenshotIsLoggedAndTheGameGoesOn) {
    const testsupport::TempFolder dir("kacha-blocked");
    // A plain file takes the folder's name, so the folder cannot be created. The unnamed stream
    // closes at the end of this statement, before the game runs.
    std::ofstream(dir / "KACHA") << "a file where the folder should be";
    dataDir = dir.path();
    // Opening the shop afterwards shows that the game still takes input.
    Run(std::string(kToLobby) + "key G\nframes 2\nexpect-log \"Screenshot: cannot create the folder\"\n"
                                "tap btnShop\nwait 1\nexpect UIShopPanel active 1\n");
}

}  // namespace
