// The bonuses over several runs of the program on one data folder, with the
// device clock moved between (and within) runs as players move it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

// Each Run starts the program anew on the same folder, so what one run saved is what the next one
// finds. The expectations are in the script, and the test sees their outcome through the exit
// status.
class BonusRuns : public ::testing::Test {
protected:
    void SetUp() override {
        // Test cases and whole test runs go side by side: each keeps its folder and scripts to itself.
        name_ = std::string("bonus_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests hold a slash, as in
        // PayNoStepEarlyNoneTwiceAndLoseNone/Year2090; left in, it would split the folder and
        // script names into two levels.
        std::replace(name_.begin(), name_.end(), '/', '_');
        dir_ = ProgramRun::Folder() / name_;
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One run of the game on this test's folder: the script's lines after "start" at the given clock.
    void Run(const std::string& clock, const std::string& afterStart, const std::string& beforeStart = "") {
        // beforeStart goes ahead of the start line, so settings made there are in the store when
        // the game starts. Because of the wait, afterStart begins two seconds past the given
        // clock, which the countdown texts below depend on.
        const std::string script = ProgramRun::Script(
            name_ + ".vps", beforeStart + "clock " + clock + "\nstart\nwait 2\n" + afterStart);
        const ProgramRun run = ProgramRun::Of({"--headless", "--script", script, "--data-dir", dir_.string()});
        EXPECT_EQ(run.status, 0) << "run at " << clock << ": " << run.err;
    }

    std::string name_;
    std::filesystem::path dir_;
};

struct CalendarRun {
    const char* clock;
    const char* states;
};

// The order of the rows is part of the test, since each run is compared with the time the one
// before it left. Going from 31 March to 1 April gives neither IsNewDay nor IsToday, and the same
// date a year later gives IsToday. The hour matters too: Wednesday the 4th at 14:00 has
// IsHappyHour, Wednesday the 11th at 11:59 has not.
TEST_F(BonusRuns, CalendarStatesCompareEachRunWithThePreviousOne) {
    const std::vector<CalendarRun> runs{
        {"2026-03-04 14:00:00", "IsNewDay,IsSuperDay,IsSpecial,IsHappyHour,IsWelcome"},  // first run, Wednesday the 4th
        {"2026-03-04 18:00:00", "IsToday,IsSuperDay,IsSpecial,IsHappyHour,IsWelcome"},   // same day
        {"2026-03-05 09:00:00", "IsNewDay,IsSuperDay,IsLimiteDay,IsWelcome"},           // next day, before noon
        {"2026-03-09 10:00:00", "IsNewDay,IsWelcome"},                                   // Monday
        {"2026-03-11 11:59:00", "IsNewDay,IsSpecial,IsWelcome"},                         // Wednesday the 11th
        {"2026-03-08 12:00:00", "IsHotWeekend,IsWelcome"},                               // set back to Sunday
        {"2026-03-31 10:00:00", "IsNewDay,IsWelcome"},
        {"2026-04-01 14:00:00", "IsSuperDay,IsSpecial,IsHappyHour,IsWelcome"},           // a new month
        {"2027-04-01 10:00:00", "IsToday,IsSuperDay,IsLimiteDay,IsWelcome"},             // a year later
        {"2017-06-02 10:00:00", "IsNewLevel,IsSuperDay,IsSpecial,IsHotWeekend,IsWelcome"},         // before the game was new
    };
    for (const CalendarRun& run : runs) Run(run.clock, std::string("expect-state timeStates ") + run.states + "\n");
}

TEST_F(BonusRuns, AnUnreadableLastTimeCountsAsAFirstRunAndIsOverwritten) {
    Run("2026-03-09 10:00:00",
        "expect-state timeStates IsNewDay,IsWelcome\n"
        "expect-log \"LastTime = \\\"yesterday\\\" is no readable instant; using now, as on a first run\"\n",
        "set LastTime text yesterday\n");
    // IsToday an hour later shows that the first run replaced the unreadable text with its own
    // time.
    Run("2026-03-09 11:00:00", "expect-state timeStates IsToday,IsWelcome\n");
    // The largest signed 64-bit number is no usable time, so this counts as a first run: IsNewDay,
    // although the last run was on the same day.
    Run("2026-03-09 12:00:00", "expect-state timeStates IsNewDay,IsWelcome\n", "set LastTime text 9223372036854775807\n");
}

TEST_F(BonusRuns, WithTheWelcomeOfferTakenAMondayHasNoDeal) {
    // popupWelcome at 1 takes IsWelcome out of the states. With IsNewDay alone there is no badge
    // and the button opens nothing; the next run sets it back to 0 and the offer returns.
    Run("2026-03-09 10:00:00",
        "expect-state timeStates IsNewDay\nexpect btnDeals/imgBadge active 0\ntap btnDeals\nwait 1\n"
        "expect mask active 0\n",
        "set popupWelcome int 1\n");
    Run("2026-03-10 10:00:00", "expect btnDeals/imgBadge active 1\ntap btnDeals\nwait 1\nexpect GO_Welcome active 1\n",
        "set popupWelcome int 0\n");
}

// Friday 29 September 2028 at 18:30:03 after the taps: Monday 2 October 00:00 is 2 days 5:29:56 away.
TEST_F(BonusRuns, AHotWeekendOfferOpenedOnFridayThe29thEndsOnTheSecondOfNextMonth) {
    // The end lies in another month, so it cannot be had by adding 3 to the day number 29. The
    // text reads days, hours, minutes, seconds. Moving the clock close to midnight saves waiting
    // two days: one second is left, and two seconds later the offer is complete. With popupWelcome
    // and popupSpecial set, the button opens the weekend offer even though IsSpecial is still
    // listed.
    Run("2028-09-29 18:30:00",
        "expect-state timeStates IsNewDay,IsSpecial,IsHotWeekend\ntap btnDeals\nwait 1\n"
        "expect GO_HotWeekend active 1\nexpect GO_HotWeekend/Time text 02:05:29:56\nclock 2028-10-01 23:59:58\n"
        "frames 2\nexpect GO_HotWeekend/Time text 00:00:00:01\nwait 2\nexpect GO_HotWeekend/Time text Complete\n",
        "set popupSpecial int 1\nset popupWelcome int 1\n");
}

// The panel's amount, whether it can be collected, and the coins after trying.
std::string Daily(const std::string& amount, bool collectable, long long coinsAfter) {
    // The badge outside and the button inside the panel must agree, hence one flag for both. The
    // coins are compared either way, so a day without a bonus also proves that nothing was paid.
    return std::string("expect btnDailyBonus/imgBadge active ") + (collectable ? "1" : "0") +
           "\ntap btnDailyBonus\nwait 1\nexpect UIDailyBonusPanel/txtDailyBonus text " + amount +
           "\nexpect UIDailyBonusPanel/btnCollect active " + (collectable ? "1" : "0") + "\n" +
           (collectable ? "tap UIDailyBonusPanel/btnCollect\nwait 0.5\n" : "") + "expect-state coins " +
           std::to_string(coinsAfter) + "\n";
}

// An empty store starts at 20000 coins, so the first 5,000 gives 25000. No run collects on the
// 16th, which puts the 17th back on the first step. The 18th follows the collection of the 17th,
// so the level of 6 written into the store holds and pays 20,000; the 19th stays on that top step.
TEST_F(BonusRuns, TheDailyLadderClimbsOnConsecutiveDaysAndStartsAgainAfterAMissedOne) {
    Run("2026-12-14 10:00:00", Daily("5,000", true, 25000) +
                                   "expect-settings lastBonusDay 2926\nexpect-settings curBonusLevel 1\n"
                                   "expect UIDailyBonusPanel/hookParent/imgHook_0 active 1\n");
    Run("2026-12-14 22:00:00", Daily("0", false, 25000));
    Run("2026-12-15 08:00:00", Daily("6,000", true, 31000) + "expect-state dailyLevel 2\n");
    Run("2026-12-17 08:00:00", Daily("5,000", true, 36000) + "expect UIDailyBonusPanel/hookParent/imgHook_1 active 0\n");
    Run("2026-12-12 08:00:00", Daily("0", false, 36000));  // set back before the last collection
    Run("2026-12-18 08:00:00", Daily("20,000", true, 56000),
        "set curBonusLevel int 6\n");
    Run("2026-12-19 08:00:00", Daily("20,000", true, 76000) + "expect-settings curBonusLevel 6\n"
                                                               "expect UIDailyBonusPanel/hookParent/imgHook_6 active 1\n");
}

// The deadline counts seconds from the same start as lastBonusDay counts days: 252842701 is 2926
// days of 86400 seconds and 36301 more, or 10:05:01 on 14 December. The $3,000 step waits 5
// minutes and the $5,000 step 10. In the last run the clock says 09:00 and the deadline still
// stands for 10:10:01, yet the text shows 00:09:58 and not over an hour, because the wait goes by
// the time the game has counted and not by the raw clock.
TEST_F(BonusRuns, TheTimedCollectCycleRunsOnWhileTheGameIsClosed) {
    Run("2026-12-14 10:00:00",
        "expect UITimeCollect/txtTimeShow text \"$2,000 BONUS\\nin  00:00:00\"\n"
        "expect UITimeCollect/btnCollect active 1\ntap UITimeCollect/btnCollect\n"
        "expect-state coins 22000\nexpect-state collectCount 1\nexpect-state nextSeconds 252842701\n"
        "expect UITimeCollect/txtTimeShow text \"$3,000 BONUS\\nin  00:04:59\"\n"
        "expect UITimeCollect/btnCollect active 0\n"
        "expect UITimeCollect/collectPointTrans/imgCollectPoint_0 sprite collectOver\n"
        "expect UITimeCollect/collectPointTrans/imgCollectPoint_1 sprite collectNormal\n");
    // A day away: one step is due, and only one is paid.
    Run("2026-12-15 10:00:00",
        "expect UITimeCollect/btnCollect active 1\ntap UITimeCollect/btnCollect\nexpect-state coins 25000\n"
        "expect UITimeCollect/btnCollect active 0\nexpect-state collectCount 2\n");
    // The clock set back an hour: the wait goes on where it was, with none of it lost.
    Run("2026-12-15 09:00:00",
        "expect-state nextSeconds 252929401\n"
        "expect UITimeCollect/txtTimeShow text \"$5,000 BONUS\\nin  00:09:58\"\nwait 596\nexpect UITimeCollect/btnCollect active 0\nwait 2\n"
        "expect UITimeCollect/btnCollect active 1\n");
}

// A clock moved as players move it, within a run and between runs, after the first step was collected at
// 2026-12-14 10:00:02 (the $3,000 step due five minutes on): no step is paid early, none twice, none lost.
struct ClockRun {
    std::string clock;
    std::string afterStart;
};
struct MovedClock {
    // Becomes part of the test's name, so it has to be unique and hold nothing but letters, digits
    // and underscores.
    const char* name;
    std::vector<ClockRun> runs;
};

const char* const kDue = "expect UITimeCollect/btnCollect active 1\n";
const char* const kNotDue = "expect UITimeCollect/btnCollect active 0\n";
const char* const kCloseOffer = "key Escape\nwait 1\n";  // the Christmas offer these dates open with
// The button must go inactive within a frame of the tap, so a second tap finds nothing to collect.
const char* const kCollect = "tap UITimeCollect/btnCollect\nframes 1\nexpect UITimeCollect/btnCollect active 0\n";

std::string Lines(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += part;
    return text;
}

// Pairs of waits stop just short of a deadline and then pass it. In BackOneHourAndWait the two
// seconds after the start and 295 more make 297 of the 300, and 3 more reach it. In
// BackThenForward the jumps add nothing: about 6.5, 2, 2 and 285 seconds of play make 295.5, and 5
// more are enough. The late years need deadlines wider than 32 bits: 2242548302 is above
// 2147483647, the largest signed one.
const MovedClock kMovedClocks[] = {
    {"BackThenForward",
     {{"2026-12-14 09:00:00",
       Lines({kNotDue, "clock 2026-12-14 10:00:05\nwait 1.5\n", kNotDue, "clock 2026-12-14 08:00:00\nwait 1.5\n",
              "clock 2026-12-14 10:00:30\nwait 1.5\n", kNotDue})},
      {"2026-12-14 08:00:00", kNotDue},
      // Forward again to where the game had counted to: the wait goes on from there.
      {"2026-12-14 10:00:11", Lines({kNotDue, "wait 285\n", kNotDue, "wait 5\n", kDue, kCollect, "expect-state coins 25000\n"})}}},
    {"BackOneHourAndWait",
     {{"2026-12-14 09:00:00", Lines({kNotDue, "wait 295\n", kNotDue, "wait 3\n", kDue, kCollect, "expect-state coins 25000\n"})},
      {"2026-12-14 09:06:00", Lines({kNotDue, "expect-state coins 25000\n"})}}},
    {"ForwardOneDay",
     {{"2026-12-15 10:00:00", Lines({kDue, kCollect, "expect-state coins 25000\n"})},
      {"2026-12-14 10:01:00", Lines({kNotDue, "wait 595\n", kNotDue, "wait 3\n", kDue, kCollect, "expect-state coins 30000\n"})},
      {"2026-12-15 10:00:00", Lines({kNotDue, "expect-state collectCount 3\n"})}}},
    // A first start in these years: past 2086 no step is due at once, and past 9999 a deadline still counts.
    {"Year2090",
     {{"2090-01-01 10:00:00",
       Lines({kCloseOffer, kDue, kCollect, "expect-state coins 22000\nexpect-settings nextSeconds 2242548302\nwait 294\n", kNotDue,
              "wait 6\n", kDue, kCollect, "expect-state coins 25000\nwait 2\n", kNotDue})},
      {"2090-01-01 10:20:00", Lines({kCloseOffer, kDue, kCollect, "expect-state coins 30000\nwait 2\n", kNotDue})},
      {"2090-01-01 10:25:00", Lines({kCloseOffer, kNotDue, "expect-state collectCount 3\n"})}}},
    {"Year9999",
     {{"9999-12-31 23:40:00",
       Lines({kCloseOffer, kDue, kCollect, "expect-state coins 22000\nexpect-state nextSeconds 251857899902\nwait 294\n", kNotDue,
              "wait 6\n", kDue, kCollect, "expect-state coins 25000\n"})},
      {"9999-12-31 23:50:00", Lines({kCloseOffer, kNotDue, "expect-state collectCount 2\nwait 310\n", kDue, kCollect,
                                     "expect-state coins 30000\n"})},
      {"9999-12-31 23:59:00", Lines({kCloseOffer, kNotDue, "expect-state collectCount 3\n"})}}},
};

class MovedClockRuns : public BonusRuns, public ::testing::WithParamInterface<MovedClock> {};

TEST_P(MovedClockRuns, PayNoStepEarlyNoneTwiceAndLoseNone) {
    const MovedClock& moved = GetParam();
    // Clocks are written year first with fixed widths, so comparing them as text orders them in
    // time: 9999-12-31 23:40:00 is not below 2090, while 2026-12-14 09:00:00 is.
    const bool later = moved.runs.front().clock >= "2090";
    // The rows set in 2026 go on from a first step already collected, with 22000 coins and a
    // five-minute wait. The later ones begin on an empty folder and collect that step in their own
    // script.
    if (!later) Run("2026-12-14 10:00:00", Lines({kDue, kCollect, "expect-state coins 22000\n"}));
    for (const ClockRun& run : moved.runs) Run(run.clock, run.afterStart);
}

INSTANTIATE_TEST_SUITE_P(Clocks, MovedClockRuns, ::testing::ValuesIn(kMovedClocks),
                         [](const ::testing::TestParamInfo<MovedClock>& info) { return std::string(info.param.name); });

TEST_F(BonusRuns, TheFifthStepOpensTheWheelAndTheCycleStartsAgain) {
    // collectCount counts from 0, so 4 is the fifth step, and nextSeconds 0 makes it due. Opening
    // the wheel already puts the count back to 0 and starts the one-minute wait for $2,000, while
    // the coins stay at 20000.
    Run("2026-12-14 10:00:00",
        "expect UITimeCollect/txtTimeShow text \"WHEEL BONUS\\nin  00:00:00\"\ntap UITimeCollect/btnCollect\n"
        "wait 0.5\nexpect BigBonusForm active 1\nexpect-state coins 20000\nexpect-state collectCount 0\n"
        "expect UITimeCollect/txtTimeShow text \"$2,000 BONUS\\nin  00:00:59\"\n"
        "expect UITimeCollect/collectPointTrans/imgCollectPoint_3 sprite collectNormal\n"
        "expect totalWinText text 0\nexpect collectButton active 0\ntap spinButton\nwait 0.5\n"
        "expect spinButton interactable 0\nwait 4\nexpect collectButton active 1\ntap collectButton\n"
        "wait 2.5\nexpect BigBonusForm active 0\n",
        "set collectCount int 4\nset nextSeconds int 0\n");
}

// Closing the game (no kill: a plain quit) with the wheel open loses nothing: it opens again at the next start.
TEST_F(BonusRuns, AWheelLeftOpenComesBackAtTheNextStartAndPaysOnce) {
    // wheelOwed is stored as soon as the wheel opens, before it is spun, and the next start goes
    // by it.
    Run("2026-12-14 10:00:00",
        "tap UITimeCollect/btnCollect\nwait 0.5\nexpect BigBonusForm active 1\nexpect-settings wheelOwed 1\n",
        "set collectCount int 4\n");
    // The form is open without a tap on the timed collect button. Both settings are gone once the
    // win is collected, so the third run finds no wheel.
    Run("2026-12-14 10:05:00",
        "expect BigBonusForm active 1\nexpect spinButton interactable 1\nexpect-state collectCount 0\ntap spinButton\n"
        "wait 4\ntap collectButton\nexpect-settings wheelOwed absent\nexpect-settings wheelSpin absent\nwait 2.5\n"
        "expect BigBonusForm active 0\n");
    Run("2026-12-14 10:10:00", "expect BigBonusForm active 0\n");
}

// A spin kept from the last run lands where it was drawn and is paid as the game starts.
TEST_F(BonusRuns, AStoredSpinIsLandedAndPaidAtTheNextStart) {
    // The win is (2,500 + 3,000) x 5 = 27,500 on top of 20000 coins. It is in the coins and in the
    // store, with wheelOwed cleared, before the button is tapped; the tap closes the form and adds
    // nothing.
    Run("2026-12-14 10:00:00",
        "expect BigBonusForm active 1\nexpect spinButton interactable 0\nexpect bigBonusCollectText text 2,500\n"
        "expect bigBonusBonusText text 3,000\nexpect bigBonusBetText text 5\nexpect totalWinText text 27,500\n"
        "expect-state coins 47500\nexpect-settings totalCoins 47500\nexpect-settings wheelOwed absent\n"
        "expect collectButton active 1\ntap collectButton\nwait 2.5\nexpect-state coins 47500\nexpect BigBonusForm active 0\n",
        "set wheelOwed int 1\nset wheelSpin text 3,3,3\n");
}

// A bad spin does not cost the player the wheel: with wheelOwed at 1 it opens and can be spun
// anew. A bad wheelOwed, or a spin with no wheel owed, opens nothing. The coins stay at 20000 in
// each case.
TEST_F(BonusRuns, AStoredWheelThatCannotBeUsedIsLoggedAndReadAsTheDefault) {
    struct Bad {
        const char* set;
        const char* line;
        bool shown;  // the wheel opens, to be spun
    };
    for (const Bad& bad : {
             Bad{"set wheelOwed int 1\nset wheelSpin text 8,0,0\n",
                 "Settings: wheelSpin = \\\"8,0,0\\\" names a segment no disc has; using a new spin", true},
             Bad{"set wheelOwed int 1\nset wheelSpin text 1,2\n",
                 "Settings: wheelSpin = \\\"1,2\\\" is not a segment of each of the three discs; using a new spin", true},
             Bad{"set wheelOwed int 2\n", "Settings: wheelOwed = 2 is not 0 or 1; using 0", false},
             Bad{"set wheelSpin text 1,2,3\n", "Settings: wheelSpin = \\\"1,2,3\\\" is the spin of no wheel owed; using no wheel",
                 false},
         })
        Run("2026-12-14 10:00:00",
            std::string("expect-log \"") + bad.line + "\"\nexpect BigBonusForm active " + (bad.shown ? "1" : "0") +
                "\nexpect-state coins 20000\n" + (bad.shown ? "expect spinButton interactable 1\n" : ""),
            std::string("clear-settings\n") + bad.set);
}

// A number out of range goes to the nearest end, -1 to 0 and 5 to 4, while text that is no number
// becomes 0. dailyLevel is 0 even where curBonusLevel is read as 6.
TEST_F(BonusRuns, BadStoredStepsAreLoggedAndReadBySoundValues) {
    struct Bad {
        const char* set;
        const char* line;
        const char* step;
        const char* label;
    };
    // The runs share one folder, so each script begins with clear-settings; without it the bad
    // value of one case would still be stored in the next.
    for (const Bad& bad : {
             Bad{"set collectCount text abc\n", "Settings: collectCount = \\\"abc\\\" is not an int; using 0", "0", "$2,000"},
             Bad{"set collectCount int -1\n", "Settings: collectCount = -1 is outside 0 to 4; using 0", "0", "$2,000"},
             Bad{"set collectCount int 5\n", "Settings: collectCount = 5 is outside 0 to 4; using 4", "4", "WHEEL"},
             Bad{"set curBonusLevel int 9\n", "Settings: curBonusLevel = 9 is outside 0 to 6; using 6", "0", "$2,000"},
             Bad{"set nextSeconds text soon\n", "Settings: nextSeconds = \\\"soon\\\" is not a decimal 64-bit number; using 0", "0", "$2,000"},
         })
        Run("2026-12-14 10:00:00",
            std::string("expect-log \"") + bad.line + "\"\nexpect-state collectCount " + bad.step +
                "\nexpect-state dailyLevel 0\nexpect UITimeCollect/txtTimeShow text \"" + bad.label +
                " BONUS\\nin  00:00:00\"\n",
            std::string("clear-settings\n") + bad.set);
}

TEST_F(BonusRuns, TheDeveloperKeyVWipesTheStoreOnlyWithDev) {
    // These runs are put together by hand because Run has no way to pass --dev. The two scripts
    // differ just in their last line: 123 coins still stored without the switch, no entry at all
    // with it.
    const std::string script = ProgramRun::Script(
        name_ + ".vps", "set totalCoins text 123\nclock 2026-12-14 10:00:00\nstart\nwait 1\nexpect-state scene LobbyScene\nkey V\nwait 0.2\n"
                       "expect-settings totalCoins 123\n");
    EXPECT_EQ(ProgramRun::Of({"--headless", "--script", script, "--data-dir", dir_.string()}).status, 0);
    const std::string wipe = ProgramRun::Script(
        name_ + "_dev.vps", "set totalCoins text 123\nclock 2026-12-14 10:00:00\nstart\nwait 1\nexpect-state scene LobbyScene\nkey V\nwait 0.2\n"
                           "expect-settings totalCoins absent\n");
    EXPECT_EQ(ProgramRun::Of({"--headless", "--script", wipe, "--data-dir", dir_.string(), "--dev"}).status, 0);
}

}  // namespace
