// Each payment the game owes, with the program killed (SIGKILL) at its worst
// frame: just after it was earned, while its coins fly or its wheel waits.
// The next start must pay it exactly once, and the start after that nothing more.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "CaseNames.h"
#include "KilledRun.h"
#include "ProgramRun.h"

namespace {

constexpr long long kStartCoins = 20000;
constexpr long long kWheelPay = -1;  // what the wheel landed on, read from the run

struct OwedPayment {
    const char* name;
    std::string before;     // script lines before the start
    std::string earn;       // from the lobby to the frame of the kill
    std::string nextStart;  // what the next start shows, and does to be paid
    long long pays;         // coins the payment is worth, or kWheelPay
    std::string settled;    // what tells it is no longer owed
};

const OwedPayment kOwed[] = {
    {"DailyCollected", "", "tap btnDailyBonus\nwait 1\ntap UIDailyBonusPanel/btnCollect\nframes 1\n", "", 5000,
     "tap btnDailyBonus\nwait 1\nexpect UIDailyBonusPanel/btnCollect active 0\n"},
    {"TimedStep", "", "tap UITimeCollect/btnCollect\nframes 1\n", "", 2000,
     "expect-state collectCount 1\nexpect UITimeCollect/btnCollect active 0\n"},
    {"WheelOpen", "set collectCount int 4\n", "tap UITimeCollect/btnCollect\nframes 1\n",
     "expect BigBonusForm active 1\nexpect spinButton interactable 1\nexpect-state coins 20000\ntap spinButton\nwait 4\n"
     "tap collectButton\nframes 1\n",
     kWheelPay, "expect BigBonusForm active 0\nexpect-settings wheelOwed absent\n"},
    {"WheelSpun", "set collectCount int 4\n",
     "tap UITimeCollect/btnCollect\nwait 0.5\ntap spinButton\nframes 1\nexpect-settings wheelOwed 1\n",
     "expect BigBonusForm active 1\nexpect spinButton interactable 0\nexpect-settings wheelSpin absent\n", kWheelPay,
     "expect BigBonusForm active 0\nexpect-settings wheelOwed absent\n"},
    {"VideoWatched", "ads fill on\n",
     "tap btnShop\nwait 1\ntap UIShopPanel/btnClose\nwait 1\ntap objVideoPanel/btnWatchVideo\nad-finish watched\nframes 1\n", "",
     3000, ""},
    {"PackConfirmed", "", "tap btnShop\nwait 1\ntap UIShopPanel/btnBuyCoin6\nframes 1\n", "", 45000000,
     "expect-settings simulatedStorePending absent\n"},
};

// The value of the last "key=value" line of a run's output.
std::string Last(const std::string& out, const std::string& key) {
    std::string value;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) value = line.substr(key.size() + 1);
    return value;
}

class RewardKill : public ::testing::TestWithParam<OwedPayment> {
protected:
    std::string Start(const std::string& clock) const { return "clock " + clock + "\nstart\nwait 3\n"; }
    ProgramRun RunOn(const std::filesystem::path& dir, const std::string& name, const std::string& script) const {
        const std::string file = ProgramRun::Script("reward_kill_" + name + ".vps", script);
        return ProgramRun::Of({"--headless", "--script", file, "--data-dir", dir.string()});
    }
};

TEST_P(RewardKill, TheNextStartPaysItExactlyOnce) {
    const OwedPayment& owed = GetParam();
    const auto dir = ProgramRun::Folder() / ("reward_kill_" + std::string(owed.name));
    std::filesystem::remove_all(dir);
    const auto marker = dir / "killed_here.png";
    const KilledRun killed = KilledRun::AtMarker(
        {"--headless", "--data-dir", dir.string()},
        owed.before + Start("2026-12-14 10:00:00") + owed.earn + "state\nscreenshot " + marker.string() + "\n", marker);
    ASSERT_TRUE(killed.killed) << killed.out;

    const ProgramRun next = RunOn(dir, owed.name, Start("2026-12-14 10:00:30") + owed.nextStart + "state\n");
    ASSERT_EQ(next.status, 0) << next.out << next.err;
    const long long pays = owed.pays == kWheelPay ? std::stoll(Last(next.out, "wheelWin")) : owed.pays;
    EXPECT_GT(pays, 0);
    EXPECT_EQ(Last(next.out, "coins"), std::to_string(kStartCoins + pays));

    const ProgramRun after = RunOn(dir, std::string(owed.name) + "_after", Start("2026-12-14 10:00:40") + "expect-state coins " +
                                                                               std::to_string(kStartCoins + pays) + "\n" + owed.settled);
    EXPECT_EQ(after.status, 0) << after.out << after.err;
}

INSTANTIATE_TEST_SUITE_P(Payments, RewardKill, ::testing::ValuesIn(kOwed), CaseNames<OwedPayment>(&OwedPayment::name));

}  // namespace
