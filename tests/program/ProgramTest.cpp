/*
 * Runs the real vpoker binary as a shell would and checks its contract: exit status, stdout and
 * stderr. ProgramRun::Of starts a fresh process per call and captures both streams, so state
 * passes between runs only through files named in the arguments. Scripts and configurations are
 * written beforehand with ProgramRun::Script into one folder shared by the tests here, where
 * reusing a name overwrites the earlier file. Statuses are 0 for success, 1 for a failed
 * expectation, and 2 for bad arguments or a script that cannot be read or carried out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "app/Subcommands.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {


TEST(Program, BadArgumentsGetOneLineOnStderrAndStatus2) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--fly"}, {"--headless"}, {"--seed", "x", "--headless", "--script", "a"}, {"nosuch", "thing"}}) {
        const ProgramRun run = ProgramRun::Of(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_THAT(run.err, StartsWith("vpoker: ")) << args[0];
        // Counting newlines demands exactly one, so a usage text after the message fails, and so
        // does a message without its line end.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(Program, HelpPrintsTheUsageAndEveryCommand) {
    const ProgramRun run = ProgramRun::Of({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out,
                HasSubstr("vpoker --headless --script FILE [--data-dir DIR] [--config FILE] [--seed N] [--dev] [--log]"));
    // The loop walks the program's own table, so a subcommand added there is tested without a
    // change here.
    for (const Subcommand& subcommand : Subcommands()) {
        // The line break, indent and trailing space pin a whole entry: a name that merely begins a
        // longer one does not match.
        EXPECT_THAT(run.out, HasSubstr("\n  " + std::string(subcommand.name) + " ")) << subcommand.name;
        const ProgramRun own = ProgramRun::Of({subcommand.name, "--help"});
        EXPECT_EQ(own.status, 0) << subcommand.name;
        EXPECT_THAT(own.out, StartsWith("usage: vpoker " + std::string(subcommand.usage) + "\n")) << subcommand.name;
        EXPECT_EQ(own.err, "");
    }
}

TEST(Program, EachCommandsHelpSaysWhatItsOutputMeans) {
    EXPECT_THAT(ProgramRun::Of({"analyze", "--help"}).out, HasSubstr("1 held and 0 drawn again"));
    // The game name comes before --help, so help must win even after a positional argument.
    EXPECT_THAT(ProgramRun::Of({"eval", "JACKS_OR_BETTER", "--help"}).out, HasSubstr("The amounts are coins"));
    const std::string paytable = ProgramRun::Of({"paytable", "-h"}).out;
    EXPECT_THAT(paytable, HasSubstr("--level N    the bet level, 1 to 5: the table's BET button"));
    EXPECT_THAT(paytable, HasSubstr("--bet COINS  the bet the CHOOSE BET panel sets, in coins per credit"));
}

// A bad configuration shows in the window's log; --log gives a script the same lines.
TEST(Program, AHeadlessRunWithLogWritesTheLogOnStderr) {
    const std::string config = ProgramRun::Script("bad.cfg", "app_store = nowhere\n");
    const std::string script = ProgramRun::Script("quiet.vps", "frames 1\n");
    // The control run: the same bad configuration without --log must leave stderr empty, which
    // ties the line expected below to the flag.
    const ProgramRun quiet = ProgramRun::Of({"--headless", "--script", script, "--config", config});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");

    const ProgramRun logged = ProgramRun::Of({"--headless", "--script", script, "--config", config, "--log"});
    EXPECT_EQ(logged.status, 0);
    EXPECT_THAT(logged.err, HasSubstr("E " + config + ":1: bad value \"nowhere\" for app_store; ignored, app_store keeps its default\n"));
}

// The scripts stay off the game's scenes, so they hold whatever the game shows.
TEST(Program, AScriptEndsWithStatus0Or1Or2AndTheLineThatStoppedIt) {
    // The key none is not stored, so the settings command prints it as absent, and that is the
    // run's whole output.
    const std::string passing = ProgramRun::Script("passing.vps", "frames 2\nexpect-state frame 2\nsettings none\n");
    ProgramRun run = ProgramRun::Of({"--headless", "--script", passing});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "none absent\n");
    EXPECT_EQ(run.err, "");

    // Blank and comment lines count towards the reported number: the expectation is the fourth
    // line, after frames, the empty line and the comment.
    const std::string failing = ProgramRun::Script("failing.vps", "frames 2\n\n# wrong on purpose\nexpect-state frame 3\n");
    run = ProgramRun::Of({"--headless", "--script", failing});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "expectation failed at line 4: state frame: expected \"3\", got \"2\"\n");

    const std::string broken = ProgramRun::Script("broken.vps", "frames 1\ntap btnNowhere\n");
    run = ProgramRun::Of({"--headless", "--script", broken});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "script error at line 2: no object at PATH \"btnNowhere\"\n");

    run = ProgramRun::Of({"--headless", "--script", "/nonexistent.vps"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("cannot read the script"));
}

// The lobby's game list pages sideways: a game on the next page is out of
// reach until the list is paged, as it is for a player.
TEST(Program, ATapOnAGameOfAnotherPageIsAScriptErrorNamingIt) {
    const std::string open = "start\nwait 6\ntap btnMultiStrike\nwait 1.5\n";
    const std::string game = "objMultiStrikeBG/MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS";
    const std::string tap = ProgramRun::Script("page.vps", open + "tap " + game + "\n");
    const ProgramRun refused = ProgramRun::Of({"--headless", "--script", tap});
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.err, HasSubstr("script error at line 5: \"" + game + "\" ("));
    EXPECT_THAT(refused.err, HasSubstr("is not shown: it lies outside its view"));

    // Each page turn gets half a second before the next tap. The closing curLevel check proves
    // that the last tap opened the game.
    const std::string paged = open + "tap btnRight\nwait 0.5\ntap btnRight\nwait 0.5\ntap btnRight\nwait 0.5\ntap " +
                              game + "\nwait 3\nexpect-state curLevel MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS\n";
    const ProgramRun played = ProgramRun::Of({"--headless", "--script", ProgramRun::Script("paged.vps", paged)});
    EXPECT_EQ(played.status, 0) << played.err;
}

TEST(Program, SettingsLastAcrossRunsInTheDataDirAndOnlyThere) {
    const auto dir = ProgramRun::Folder() / "data";
    const std::string write = ProgramRun::Script("write.vps", "set totalCoins text 123456\n");
    const std::string check = ProgramRun::Script("check.vps", "expect-settings totalCoins 123456\n");

    // The writing and checking runs are separate processes that share only this folder, so the
    // value must come back from disk.
    EXPECT_EQ(ProgramRun::Of({"--headless", "--script", write, "--data-dir", dir.string()}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
    EXPECT_EQ(ProgramRun::Of({"--headless", "--script", check, "--data-dir", dir.string()}).status, 0);

    // By now the folder holds 123456, so reading absent shows two things: the run without
    // --data-dir kept nothing, and the next one does not pick up the folder's value.
    EXPECT_EQ(ProgramRun::Of({"--headless", "--script", write}).status, 0);
    const ProgramRun memoryOnly = ProgramRun::Of({"--headless", "--script", check});
    EXPECT_EQ(memoryOnly.status, 1);
    EXPECT_THAT(memoryOnly.err, HasSubstr("expected \"123456\", got absent"));
}

}  // namespace
