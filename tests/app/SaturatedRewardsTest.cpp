// Every kind of pay at the top of the coin total: the total stays at the
// 64-bit maximum and is stored so, never wrapping negative.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "StoreRunFixture.h"

namespace {

// The highest total a signed 64-bit integer can hold, 9223372036854775807; one more would wrap to
// a negative number.
constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();

struct Reward {
    const char* name;
    const char* before;  // script lines before the start
    const char* earn;    // from the lobby to the pay
};

// Forces three aces and two kings, so that the hand dealt wins its level and the ladder goes on.
// It is shared with the ladder script below, which plays it first.
const char* const kStrikeLevel = "force A A A K K\ntap MachineMultiStrike/btnDeal\nwait 2\n";
// Must stay defined above kRewards, whose last entry keeps the pointer from c_str(): globals of
// one file are initialised in order, and this string must exist by then and stay unchanged.
const std::string kStrikeLadder = std::string("tap btnMultiStrike\nwait 1.5\ntap objMultiStrikeBG/MULTISTRIKE_JACKES_OR_BETTER\nwait 3\n") +
                                  kStrikeLevel + "tap MachineMultiStrike/btnDeal\nwait 4\ntap MachineMultiStrike/btnDeal\nwait 4\n"
                                  "tap MachineMultiStrike/btnDeal\nwait 4\ntap MachineMultiStrike/btnDeal\nwait 4\n";

const Reward kRewards[] = {
    {"DailyBonus", "", "tap btnDailyBonus\nwait 1\ntap UIDailyBonusPanel/btnCollect\nwait 0.5\n"},
    {"TimedStep", "", "tap UITimeCollect/btnCollect\nwait 0.5\n"},
    {"Wheel", "set collectCount int 4\n",
     "tap UITimeCollect/btnCollect\nwait 0.5\ntap spinButton\nwait 4\ntap collectButton\nwait 0.5\n"},
    {"Pack", "", "tap btnShop\nwait 1\ntap UIShopPanel/btnBuyCoin6\nframes 1\n"},
    {"Video", "ads fill on\n",
     "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\ntap objVideoPanel/btnWatchVideo\nad-finish watched\nframes 1\n"},
    {"RoundPay", "",
     "tap btnNormalPlay\nwait 1.5\ntap objNormalPlayBG/JACKS_OR_BETTER\nwait 3\nforce A A A A K\n"
     "tap MachineNormalPlay/btnDeal\nwait 2\ntap MachineNormalPlay/btnDeal\nwait 4\n"},
    {"StrikeLadder", "", kStrikeLadder.c_str()},
};

// Points into kRewards, which lives as long as the program, so the copies gtest keeps stay valid.
struct AtTheTop {
    const Reward* reward;
    std::int64_t start;
};

class SaturatedRewards : public StoreRunFixture, public ::testing::WithParamInterface<AtTheTop> {};

TEST_P(SaturatedRewards, PayUpToTheTopAndStoreIt) {
    const AtTheTop& at = GetParam();
    // Has to be set before the first Run, which builds the game with this value; the scripts with
    // `force` depend on it.
    developer = true;
    const std::string top = std::to_string(kTop);
    // The reward's own settings and the coin total come before kToLobby because that begins with
    // "start", and the game must find them when it loads. The total is then checked twice, in the
    // running game and in the settings, since a correct figure on screen could still be stored
    // wrongly.
    Run(std::string(at.reward->before) + "set totalCoins text " + std::to_string(at.start) + "\n" + kToLobby +
        at.reward->earn + "expect-state coins " + top + "\nexpect-settings totalCoins " + top + "\n");
}

std::vector<AtTheTop> Cases() {
    std::vector<AtTheTop> cases;
    // Two starts for each reward: with room for one coin the pay must be cut to fit, and with no
    // room at all the total must not move.
    for (const Reward& reward : kRewards)
        for (std::int64_t start : {kTop - 1, kTop}) cases.push_back({&reward, start});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaturatedRewards, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<AtTheTop>& info) {
                             // Names the cases, for example PackOneBelowTop or WheelAtTop; gtest
                             // wants these names unique and without spaces or punctuation.
                             return std::string(info.param.reward->name) + (info.param.start == kTop ? "AtTop" : "OneBelowTop");
                         });

}  // namespace
