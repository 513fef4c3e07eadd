/*
 * Checks how configuration text becomes settings: the defaults, the accepted values, and what is
 * logged when a line is bad or turns a feature off. The first five tests parse a string in memory
 * and look at two results, the returned config and the log. Reading the log empties it and it is
 * shared by the tests, so a test drains it, parses, then reads it once. The last two tests try a
 * file that does not exist and a run of the program with its own config file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ProgramRun.h"
#include "app/AppConfig.h"
#include "engine/services/Log.h"

namespace {

// The name given along with the text is what messages put before a line number, so tests look for
// vpoker.cfg:1 although no such file is opened.
AppConfig Parsed(const std::string& text) {
    std::istringstream in(text);
    return AppConfig::Parse(in, "vpoker.cfg");
}

// Draining takes out the lines of other levels too, so a second call reports just the errors
// logged since the first, and the dropped lines cannot be read later.
std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& line : eng::Log::Drain())
        if (line.level == eng::Log::Level::Error) errors.push_back(line.text);
    return errors;
}

TEST(AppConfig, EveryKeyHasADefault) {
    eng::Log::Drain();
    const AppConfig config = Parsed("");
    EXPECT_EQ(config.store.appId, "com.example.videopoker");
    EXPECT_EQ(config.store.bannerPlatform, AdPlatform::Google);
    EXPECT_EQ(config.store.interstitialPlatform, AdPlatform::Google);
    EXPECT_EQ(config.store.rewardVideoPlatform, AdPlatform::Chartboost);
    EXPECT_EQ(config.appStore, eng::AppStore::NotSpecified);
    EXPECT_FALSE(config.purchaseInitFailure);
    // The array counts from 0 and the keys from 1: price_kp_coin1 fills prices[0] and
    // price_kp_coin3 fills prices[2].
    EXPECT_EQ(config.prices[5], "$49.99");
    EXPECT_TRUE(Errors().empty());
}

TEST(AppConfig, ReadsEveryKeyWithCommentsAndSpacing) {
    eng::Log::Drain();
    // The text mixes a comment line, a comment after a value, an empty line, leading spaces and an
    // equals sign without spaces. The values differ from the defaults, so an ignored key would
    // show up below.
    const AppConfig config = Parsed(
        "# store\n"
        "app_id = com.acme.poker_2   # the package\n"
        "\n"
        "  android_banner_id=ab-1\n"
        "android_interstitial_id = ai-1\n"
        "ios_banner_id = ib-1\n"
        "ios_interstitial_id = ii-1\n"
        "banner_platform = Chartboost\n"
        "interstitial_platform = Chartboost\n"
        "reward_video_platform = Google\n"
        "app_store = amazon\n"
        "purchase_init_failure = NoProductsAvailable\n"
        "price_kp_coin1 = 0,99 EUR\n");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(config.store.appId, "com.acme.poker_2");
    EXPECT_EQ(config.store.android_bannerId, "ab-1");
    EXPECT_EQ(config.store.android_interstitialId, "ai-1");
    EXPECT_EQ(config.store.ios_bannerId, "ib-1");
    EXPECT_EQ(config.store.ios_interstitialId, "ii-1");
    EXPECT_EQ(config.store.bannerPlatform, AdPlatform::Chartboost);
    EXPECT_EQ(config.store.interstitialPlatform, AdPlatform::Chartboost);
    EXPECT_EQ(config.store.rewardVideoPlatform, AdPlatform::Google);
    EXPECT_EQ(config.appStore, eng::AppStore::AmazonAppStore);
    EXPECT_EQ(config.purchaseInitFailure, eng::InitializationFailureReason::NoProductsAvailable);
    EXPECT_EQ(config.prices[0], "0,99 EUR");
}

// Case matters in values: google is a store but no platform, and Google is a platform but no
// store.
TEST(AppConfig, ABadLineLogsOneErrorNamingItAndKeepsTheDefault) {
    struct Case {
        const char* line;
        // Text the message must contain: the key for a bad value, the key in quotes when it is
        // unknown, the whole line when it has no equals sign.
        const char* named;
    };
    const Case cases[] = {
        {"app_id = 1com.example", "app_id"},
        {"app_id = com..example", "app_id"},
        {"app_id = com.example/../x", "app_id"},
        {"app_id = com.ex ample", "app_id"},
        {"banner_platform = google", "banner_platform"},
        {"reward_video_platform = ", "reward_video_platform"},
        {"app_store = Google", "app_store"},
        {"purchase_init_failure = Broken", "purchase_init_failure"},
        {"price_kp_coin3 =", "price_kp_coin3"},
        {"appid = com.example", "\"appid\""},
        {"app_store google", "app_store google"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        eng::Log::Drain();
        const AppConfig config = Parsed(c.line);
        const auto errors = Errors();
        // Has to be an ASSERT, because errors[0] below would read past the end of an empty vector.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("vpoker.cfg:1"), std::string::npos) << errors[0];
        EXPECT_EQ(config.store.appId, "com.example.videopoker");
        EXPECT_EQ(config.appStore, eng::AppStore::NotSpecified);
        EXPECT_EQ(config.store.bannerPlatform, AdPlatform::Google);
        EXPECT_EQ(config.store.rewardVideoPlatform, AdPlatform::Chartboost);
        EXPECT_FALSE(config.purchaseInitFailure);
        EXPECT_EQ(config.prices[2], "$4.99");
    }
}

TEST(AppConfig, ForARepeatedKeyTheLastGoodValueWinsAndABadOneNamesTheLineItKeeps) {
    struct Case {
        const char* lines;
        std::function<bool(const AppConfig&)> holds;
    };
    const Case cases[] = {
        {"app_store = google\napp_store = ebay\n", [](auto& c) { return c.appStore == eng::AppStore::GooglePlay; }},
        {"purchase_init_failure = AppNotKnown\npurchase_init_failure = Broken\n",
         [](auto& c) { return c.purchaseInitFailure == eng::InitializationFailureReason::AppNotKnown; }},
        {"reward_video_platform = Google\nreward_video_platform = google\n",
         [](auto& c) { return c.store.rewardVideoPlatform == AdPlatform::Google; }},
        {"app_id = com.a.b\napp_id = 1bad\n", [](auto& c) { return c.store.appId == "com.a.b"; }},
        {"price_kp_coin1 = 1 EUR\nprice_kp_coin1 =\n", [](auto& c) { return c.prices[0] == "1 EUR"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        eng::Log::Drain();
        EXPECT_TRUE(c.holds(Parsed(c.lines)));
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        // The error points at the second line, which was refused, and says that the value from the
        // first is still in force.
        EXPECT_NE(errors[0].find("vpoker.cfg:2"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("keeps its value from vpoker.cfg:1"), std::string::npos) << errors[0];
    }
    eng::Log::Drain();
    // Two good values for one key are no error: amazon on the second line replaces google.
    EXPECT_EQ(Parsed("app_store = google\napp_store = amazon\n").appStore, eng::AppStore::AmazonAppStore);
    EXPECT_TRUE(Errors().empty());
}

// Lines of every level are gathered here, not just errors. What counts is the value in force at
// the end, so Google followed by Chartboost says nothing. Writing interstitial_platform = Google
// does log a line, although the same value left as the default does not.
TEST(AppConfig, AValueThatTurnsAFeatureOffSaysSoInOneLine) {
    struct Case {
        const char* lines;
        const char* said;  // nothing when empty
    };
    const Case cases[] = {
        {"reward_video_platform = Google\n", "vpoker.cfg:1: rewarded videos are off: only Chartboost is served"},
        {"interstitial_platform = Google\n", "vpoker.cfg:1: interstitials are off: only Chartboost is served"},
        {"app_id = com.a.b\npurchase_init_failure = PurchasingUnavailable\n",
         "vpoker.cfg:2: the purchase service fails to start (PurchasingUnavailable): no coin pack can be bought"},
        {"reward_video_platform = Google\nreward_video_platform = Chartboost\n", ""},
        {"", ""},  // the defaults are what the game is shipped with: nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        eng::Log::Drain();
        Parsed(c.lines);
        std::vector<std::string> said;
        for (const auto& line : eng::Log::Drain()) said.push_back(line.text);
        if (*c.said) {
            EXPECT_THAT(said, ::testing::ElementsAre(c.said));
        } else {
            EXPECT_THAT(said, ::testing::IsEmpty());
        }
    }
}

// The flag says whether a missing file is an error. The first Errors call also empties the log, so
// the one error counted at the end belongs to the second Read.
TEST(AppConfig, OnlyAFileAskedForByNameMustExist) {
    eng::Log::Drain();
    const auto missing = ProgramRun::Folder() / "no_such.cfg";
    AppConfig::Read(missing, false);
    EXPECT_TRUE(Errors().empty());
    AppConfig::Read(missing, true);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST(AppConfig, TheProgramReadsTheFileItIsGivenAndNamesABadValue) {
    // The refused store does not stop the run: the script rates the game, taps the Google Play
    // button, and expects no address to be opened while the rating is still recorded.
    const std::string config = ProgramRun::Script("bad_store.cfg", "app_store = ebay\napp_id = org.poker.table\n");
    const std::string script = ProgramRun::Script("bad_store.vps",
                                                  "expect-log \"bad value \\\"ebay\\\" for app_store\"\n"
                                                  "start\nwait 3\ntap btnSettings\nwait 1\ntap UISettingPanel/btnRate\n"
                                                  "wait 1\ntap rateStars_4\ntap submitButton\nwait 0.5\n"
                                                  "tap rateInGooglePlayButton\nframes 1\nexpect-state openedUrl \"\"\n"
                                                  "expect-state isRated 1\n");
    const ProgramRun run = ProgramRun::Of({"--headless", "--script", script, "--config", config});
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
