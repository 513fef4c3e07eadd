/*
 * Feeds command scripts to the headless driver and checks the exit status, the printed text and
 * the runtime's clock. Status 0 means the script ran through, 1 that an expectation did not hold,
 * and 2 that a command or the script itself could not be used. Runs within one test share a
 * runtime, so time, frames and time scale carry over from one to the next, while line numbers in
 * reports start again at 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "HeadlessFixture.h"
#include "engine/services/Random.h"
#include "engine/services/ScriptCommands.h"
#include "engine/services/StateReport.h"

using namespace eng;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using HeadlessDriver = HeadlessFixture;

// The time is the text that state prints, rounded to three decimals without trailing zeros: 7
// frames are 7/60 s, shown as 0.117.
struct Stepping {
    const char* command;
    std::int64_t frames;
    const char* time;
};

class HeadlessStepping : public HeadlessFixture, public ::testing::WithParamInterface<Stepping> {};

TEST_P(HeadlessStepping, RunsWholeFramesOfASixtiethOfASecond) {
    const Result r = Run(std::string(GetParam().command) + "\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The line break closes the value, so an expected 6 would not be satisfied by 60. A wait
    // shorter than a frame still runs one: 0.01 s becomes 1 frame and 0.017 s.
    EXPECT_THAT(r.out, HasSubstr("frame=" + std::to_string(GetParam().frames) + "\n"));
    EXPECT_THAT(r.out, HasSubstr(std::string("time=") + GetParam().time + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Commands, HeadlessStepping,
                         ::testing::Values(Stepping{"wait 1", 60, "1"}, Stepping{"wait 0.5", 30, "0.5"},
                                           Stepping{"wait 0.01", 1, "0.017"}, Stepping{"wait 0", 0, "0"},
                                           Stepping{"frames 7", 7, "0.117"}, Stepping{"frames 0", 0, "0"}),
                         CaseNames<Stepping>(&Stepping::command));

TEST_F(HeadlessDriver, FixedTicksComeEveryFiftiethOfASecondOfScaledTime) {
    ASSERT_EQ(Run("wait 1\n").status, 0);
    EXPECT_EQ(runtime.clock().fixedTick, 50);
    // At half speed the next second of frames adds only 0.5 s of scaled time. That is 25 more
    // ticks, 75 in all, and a time of 1.5.
    runtime.SetTimeScale(0.5f);
    ASSERT_EQ(Run("wait 1\nexpect-state timeScale 0.5\nexpect-state time 1.5\n").status, 0);
    EXPECT_EQ(runtime.clock().fixedTick, 75);
}

TEST_F(HeadlessDriver, TheClockMovesWithUnscaledFramesFromWhereItWasSet) {
    // Scale 0 stops game time but not the clock, so time stays 0 while 60 seconds pass on the
    // clock. The start is chosen to cross midnight into the leap day.
    runtime.SetTimeScale(0);
    const Result r = Run(
        "clock 2028-02-28 23:59:59\n"
        "expect-state clock \"2028-02-28 23:59:59\"\n"
        "wait 1\n"
        "expect-state clock \"2028-02-29 00:00:00\"\n"
        "expect-state time 0\n"
        "wait 59\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Clock::Now().ToString(), "2028-02-29 00:00:59");
}

TEST_F(HeadlessDriver, SeedFixesTheRandomSource) {
    Random::Seed(42);
    const int expected = Random::Range(0, 1'000'000);
    // Another seed is set in between, so the match below can only come from the script's own seed
    // command.
    Random::Seed(1);
    ASSERT_EQ(Run("seed 42\n").status, 0);
    EXPECT_EQ(Random::Range(0, 1'000'000), expected);
    // The same range as the program's --seed.
    EXPECT_EQ(Run("seed 18446744073709551615\n").status, 0);
}

TEST_F(HeadlessDriver, LocaleSetsTheGroupingOfN0) {
    ASSERT_EQ(Run("locale de-DE\n").status, 0);
    EXPECT_EQ(NumberFormat::N0(1234567), "1.234.567");
    // An unknown locale is a script error and must leave the grouping set before it in force.
    EXPECT_EQ(Run("locale xx-QQ\n").status, 2);
    EXPECT_EQ(NumberFormat::N0(1234567), "1.234.567");
}

TEST_F(HeadlessDriver, StartOpensTheFirstSceneBeforeAnyFrame) {
    int built = 0;
    // The builder has to be in place before start, which calls it to fill the first scene. The
    // counter shows that it is called once, and frame 0 that no frame ran first.
    buildScene = [&](Scene& scene) {
        ++built;
        scene.CreateRoot("Root");
    };
    const Result r = Run("start\nexpect-state frame 0\nexpect-state scene Fixture\nprint Root\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(built, 1);
    EXPECT_EQ(r.out, "Root active=1\n");
}

TEST_F(HeadlessDriver, QuitEndsTheScriptThere) {
    // The last line would fail with status 1 if it were reached, so status 0 shows that quit ended
    // the script.
    const Result r = Run("frames 1\nquit\nexpect-state frame 99\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(runtime.clock().frame, 1);
}

TEST_F(HeadlessDriver, StateListsTheDriversValuesThenTheGamesInRegistrationOrder) {
    // Each returned handle keeps its reader registered until Reset, so it has to be held in a
    // variable for as long as the value is wanted.
    auto machine = StateReport::Register("dealState", [] { return std::string("Idle"); });
    auto coins = StateReport::Register("totalCoins", [] { return std::string("20000"); });
    auto copy = StateReport::Register("dealState", [] { return std::string("WaitDraw"); });
    Result r = Run("clock 2026-05-01 10:00:00\nframes 3\nstate\n");
    EXPECT_THAT(r.out, HasSubstr("frame=3\ntime=0.05\ntimeScale=1\nclock=2026-05-01 10:00:00\nscene=\n"));
    // A newer reader of a key shadows the older one, keeping the key's place.
    EXPECT_THAT(r.out, HasSubstr("dealState=WaitDraw\ntotalCoins=20000\n"));

    // Dropping the newer reader brings the older one back. Once no reader is left, asking for the
    // key is a failed expectation with status 1, not a script error.
    copy.Reset();
    EXPECT_EQ(Run("expect-state dealState Idle\n").status, 0);
    machine.Reset();
    coins.Reset();
    r = Run("expect-state dealState Idle\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("expectation failed at line 1: state has no value \"dealState\""));
}

TEST_F(HeadlessDriver, StatsCountTheFramesSinceTheLastStats) {
    const Result r = Run("frames 5\nstats\nstats\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The second stats covers no frames and must print plain zeros, although a mean over 0 frames
    // has no value. The timings of the first vary from run to run, so only their form is checked.
    EXPECT_THAT(r.out, ::testing::MatchesRegex("frames=5 cpuMeanMs=[0-9]+\\.[0-9]{3} cpuMaxMs=[0-9]+\\.[0-9]{3}\n"
                                               "frames=0 cpuMeanMs=0\\.000 cpuMaxMs=0\\.000\n"));
}

// The game adds commands of its own (`force ...`) without the driver knowing them.
TEST_F(HeadlessDriver, RunsTheGamesOwnCommandsWithTheirArgumentCounts) {
    std::vector<std::string> forced;
    // The two numbers are the fewest and most arguments accepted. Six cards are therefore answered
    // with the usage text, whereas an error returned by the handler itself is reported with the
    // script's line number in front.
    auto force = ScriptCommands::Add({"force", "force CARD...", 1, 5, [&](const ScriptArgs& a) {
                                          if (a[0] == "XX") return ScriptOutcome::Error("no card \"XX\"");
                                          forced.push_back(a.From(0));
                                          return ScriptOutcome::Ok({"forced " + a.From(0)});
                                      }});
    // This takes a name the driver already owns. If it were chosen, the wait 0.1 below would not
    // end with status 0, so the run shows that built-in commands come first.
    auto shadow = ScriptCommands::Add({"wait", "wait", 0, 0, [](const ScriptArgs&) {
                                           return ScriptOutcome::Failed("the driver's own wait must answer");
                                       }});
    Result r = Run("force AS KS\nwait 0.1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "forced AS KS\n");
    EXPECT_THAT(forced, ::testing::ElementsAre("AS KS"));

    r = Run("force AS KS QS JS TS 9S\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("script error at line 1: usage: force CARD..."));
    r = Run("frames 1\nforce XX\n");
    EXPECT_THAT(r.err, HasSubstr("script error at line 2: no card \"XX\""));

    // Once its handle is reset, the command is gone and the same line becomes an unknown command.
    force.Reset();
    shadow.Reset();
    r = Run("force AS\n");
    EXPECT_THAT(r.err, HasSubstr("script error at line 1: unknown command \"force\""));
}

// The report is only the beginning of the expected error text; whatever follows it is not
// compared.
struct Broken {
    const char* script;
    int status;
    const char* report;
};

class HeadlessBrokenScript : public HeadlessFixture, public ::testing::WithParamInterface<Broken> {};

// Reports name the line, counting blank and comment lines, and nothing after it runs.
TEST_P(HeadlessBrokenScript, StopsAtTheLineWithItsStatus) {
    // The added command would bring the frame count to at least 1000 if the script went on, so a
    // lower count shows that it stopped. Frames run before the broken line are allowed.
    const Result r = Run(GetParam().script + std::string("\nframes 1000\n"));
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_THAT(r.err, StartsWith(GetParam().report));
    EXPECT_LT(runtime.clock().frame, 1000);
}

// A wrong number of arguments gets the usage text, and a right number with a bad value gets a
// message about that value: clock tomorrow has one argument too few, while 30 February has both
// but is no date. The refused seed 18446744073709551616 is one above the largest 64-bit value,
// which is accepted. Only the last script fails an expectation, hence its status 1.
INSTANTIATE_TEST_SUITE_P(
    Scripts, HeadlessBrokenScript,
    ::testing::Values(
        Broken{"# setup\n\nfly away", 2, "script error at line 3: unknown command \"fly\""},
        Broken{"wait soon", 2, "script error at line 1: wait needs SECONDS"},
        Broken{"wait -1", 2, "script error at line 1: wait needs SECONDS"},
        Broken{"wait 100000", 2, "script error at line 1: wait needs SECONDS from 0 to 86400"},
        Broken{"frames 1.5", 2, "script error at line 1: frames needs a whole number"},
        Broken{"frames", 2, "script error at line 1: usage: frames N"},
        Broken{"start now", 2, "script error at line 1: usage: start"},
        Broken{"seed -4", 2, "script error at line 1: seed must be a whole number"},
        Broken{"seed 18446744073709551616", 2, "script error at line 1: seed must be a whole number"},
        Broken{"clock 2026-02-30 10:00:00", 2, "script error at line 1: clock needs YYYY-MM-DD HH:MM:SS"},
        Broken{"clock tomorrow", 2, "script error at line 1: usage: clock YYYY-MM-DD HH:MM:SS"},
        Broken{"frames 2\nexpect-state frame 3", 1, "expectation failed at line 2: state frame: expected \"3\", got \"2\""}),
                         CaseNames<Broken>(&Broken::script));

TEST_F(HeadlessDriver, AScriptThatCannotBeReadIsAScriptError) {
    std::ostringstream out, err;
    // Nothing was read, so the message carries no line number, but the status is the same 2 as for
    // a bad command.
    EXPECT_EQ(driver.RunFile("/nonexistent/script.vps", out, err), 2);
    EXPECT_THAT(err.str(), HasSubstr("script error: cannot read the script \"/nonexistent/script.vps\""));
}

}  // namespace
