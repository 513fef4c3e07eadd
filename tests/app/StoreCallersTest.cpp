// Where the table and the lobby call on the store and the ads.
#include <gtest/gtest.h>

#include "StoreRunFixture.h"
#include "engine/services/Random.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/Win.h"

namespace {

using StoreCallers = StoreRunFixture;

// How to reach one kind of table: the lobby button, the game's entry in the list that opens, and
// the machine object that holds the deal button.
struct Table {
    const char* mode;
    const char* game;
    const char* machine;
};
constexpr Table kTables[] = {
    {"btnNormalPlay", "objNormalPlayBG/JACKS_OR_BETTER", "MachineNormalPlay"},
    {"btnMultiPlay", "objMultiPlayBG/MULTIPLAY_JACKES_OR_BETTER", "MachineMultiPlay"},
    {"btnMultiStrike", "objMultiStrikeBG/MULTISTRIKE_JACKES_OR_BETTER", "MachineMultiStrike"},
};

// Expects a run with 50 coins, too few for a bet. The deal must be refused without a trace: the
// state stays Idle and no coin is taken, which leaves the panel that opens as the only effect for
// the caller to check.
std::string DealWithout(const Table& table) {
    return std::string("tap ") + table.mode + "\nwait 1.2\ntap " + table.game + "\nwait 2.5\n" +
           "tap " + table.machine + "/btnDeal\nwait 1\nexpect-state dealState Idle\nexpect-state coins 50\n";
}

TEST_F(StoreCallers, ShortOfCoinsEveryTableOpensTheStoreAndInTheSeasonTheChristmasPacks) {
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.machine);
        // Ends the previous game so that the next Run opens a new one, and sets the clock back,
        // since the lap before left it in January. The new settings store keeps saved values from
        // passing between runs.
        TearDown();
        store = std::make_shared<eng::MemorySettingsStore>();
        Run("set totalCoins text 50\n" + std::string(kToLobby) + DealWithout(table) +
            "expect UIShopPanel active 1\nexpect UIChristmasPromotionPanel active 0\n");
        TearDown();
        store = std::make_shared<eng::MemorySettingsStore>();
        // In the season the panel opens by itself in the lobby. It is closed first, so that
        // finding it active after the deal shows that the refused bet opened it.
        Run("set totalCoins text 50\nclock 2027-01-02 10:00:00\n" + std::string(kToLobby) +
            "tap UIChristmasPromotionPanel/btnClose\nwait 1\n" + DealWithout(table) +
            "expect UIChristmasPromotionPanel active 1\nexpect UIShopPanel active 0\n");
    }
}

TEST_F(StoreCallers, ABigWinOffersARewardedVideoWith69ChancesIn100) {
    Run("ads fill on\n" + std::string(kToLobby));
    Win win;
    win.winType = WinType::_4_OF_A_KIND;
    int offered = 0;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // Draws once to learn what the seed gives, then seeds again so that CheckBigWin meets the
        // same number. Values from 31 to 99 offer a video, 69 of the 100 possible.
        eng::Random::Seed(seed);
        const bool expected = eng::Random::Range(0, 100) >= 31;
        eng::Random::Seed(seed);
        win.winCoins = 500;
        MachineCtrl::instance()->CheckBigWin(win, 100);
        // Checked with no frame run in between, so the video has to be showing by the time the
        // call returns.
        EXPECT_EQ(simulators.ads->showing().has_value(), expected) << "seed " << seed;
        offered += expected;
        Run("wait 0.5\n");
        // Closes the video before the next lap; left open, it would make the next check see an ad
        // that its own seed did not bring.
        if (expected) Run("ad-finish closed\nwait 1.1\n");
    }
    // Both outcomes must occur among the 20 seeds, or one side of the chance would go untested.
    EXPECT_GT(offered, 0);
    EXPECT_LT(offered, 20);
    // One coin short of five times the reference: no panel and no video.
    for (std::uint64_t seed = 0; seed < 5; ++seed) {
        eng::Random::Seed(seed);
        win.winCoins = 499;
        MachineCtrl::instance()->CheckBigWin(win, 100);
        EXPECT_FALSE(simulators.ads->showing().has_value());
    }
}

}  // namespace
