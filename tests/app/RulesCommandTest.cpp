/*
 * Runs the program's rule commands (paytable, eval, analyze and games) inside the test process and
 * compares what they print. Vpoker passes the arguments to RunProgram and gathers the status and
 * both streams in an Outcome. A good command has to give status 0 and the expected text; a bad one
 * status 2, no output and a single error line. The last test runs no command: it reads the sources
 * of these commands and follows their includes, to keep them apart from scenes and panels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"

using ::testing::HasSubstr;

namespace {

// Output and errors are kept apart, so a test can tell that a refused command printed nothing as a
// result.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The arguments start at the command, without a program name before it.
Outcome Vpoker(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunProgram(args, out, err);
    return {status, out.str(), err.str()};
}

// The level moves only the marker; the five columns are printed whatever it is. The royal flush
// row is the one that does not grow evenly: 250 a level gives 1,000 at level 4, but level 5 pays
// 4,000, not 1,250.
TEST(PaytableCommand, PrintsTheSingleHandViewAsShownWithItsMarkedColumn) {
    const Outcome run = Vpoker({"paytable", "JACKS_OR_BETTER", "--level", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "title=JACKS OR BETTER\n"
              "wild=None\n"
              "ROYAL FLUSH|250|500|750|1,000|4,000\n"
              "STRAIGHT FLUSH|50|100|150|200|250\n"
              "4 OF A KIND|25|50|75|100|125\n"
              "FULL HOUSE|9|18|27|36|45\n"
              "FLUSH|6|12|18|24|30\n"
              "STRAIGHT|4|8|12|16|20\n"
              "3 OF A KIND|3|6|9|12|15\n"
              "TWO PAIR|2|4|6|8|10\n"
              "JACKS OR BETTER|1|2|3|4|5\n"
              "marker=3\n");
    EXPECT_EQ(run.err, "");
}

TEST(PaytableCommand, MultiModesShowCoinsUpTheLadderUnderTheirOwnTitles) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    // The first column belongs to the bet asked for, and the later ones climb the ladder: at
    // 2,500,000 the row paying 160 times the bet starts with 400M. At 100,000,000 the five columns
    // are equal: 100 times the bet reads 10B and one times reads 100M. In the single-hand view of
    // the last case the columns are credits, so its amounts are not multiplied by the bet of 7500.
    const Case cases[] = {
        {{"paytable", "MULTIPLAY_JACKES_OR_BETTER", "--mode", "MultiPlay"},
         {"title=JACKS OR BETTER\n", "wild=None\n", "ROYAL FLUSH|80K|160K|240K|400K|600K\n", "marker=1\n"}},
        {{"paytable", "MULTIPLAY_JOKERS_WILD", "--mode", "MultiStrike", "--bet", "100000000", "--level", "1"},
         {"wild=_J\n", "ROYAL FLUSH W/ WILD|10B|10B|10B|10B|10B\n", "KINGS OR BETTER|100M|100M|100M|100M|100M\n",
          "marker=1\n"}},
        // Without --mode a game shows the view of its own mode: coins, not the single-hand credits.
        {{"paytable", "MULTISTRIKE_DEUCES_WILD"}, {"wild=_2\n", "ROYAL FLUSH NO DEUCES|80K|160K|240K|400K|600K\n"}},
        {{"paytable", "MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS", "--mode", "MultiStrike", "--bet", "2500000"},
         {"title=TRIO DOUBLE DOUBLE BONUS\n", "4 2s,3s,4s, W/ ACE,2,3,4|400M|480M|800M|1.2B|1.6B\n"}},
        {{"paytable", "DEUCES_WILD", "--bet", "7500"},
         {"wild=_2\n", "ROYAL FLUSH NO DEUCES|800|1,600|2,400|3,200|4,000\n"}},
    };
    for (const Case& c : cases) {
        const Outcome run = Vpoker(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        // Only the listed lines are looked for, each with its line end, so that a row with further
        // columns does not pass. The game's name tells which case failed.
        for (const std::string& line : c.lines) EXPECT_THAT(run.out, HasSubstr(line)) << c.args[1];
    }
}

TEST(EvalCommand, ListsEveryWinInRuleOrderThenTheBest) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Wins follow the order of the rules, not their worth: in the first hand 300 stands between
    // 800 and 20000, and only the best line picks the highest. Amounts are the pay times the bet:
    // at level 5 with a bet of 1000, the royal flush gives 4000 x 1000 = 4000000 and the straight
    // flush 250 x 1000 = 250000. A hand without a win prints the best line alone, with NONE and 0.
    const Case cases[] = {
        {{"eval", "DEUCES_WILD", "2c", "Ts", "Js", "Qs", "Ks"},
         "STRAIGHT_FLUSH 800\nFLUSH 300\nROYAL_FLUSH_Wg_DEUCE 20000\nbest ROYAL_FLUSH_Wg_DEUCE 20000\n"},
        {{"eval", "JACKS_OR_BETTER", "--level", "5", "--bet", "1000", "10h", "Jh", "Qh", "Kh", "Ah"},
         "ROYAL_FLUSH 4000000\nSTRAIGHT_FLUSH 250000\nFLUSH 30000\nSTRAIGHT 20000\n"
         "best ROYAL_FLUSH 4000000\n"},
        // A natural four also makes a full house with any single card, as the full-house rule counts.
        {{"eval", "BONUS_POKER", "--bet", "250", "2s", "2h", "2c", "2d", "9s"},
         "FULL_HOUSE 2000\n_3_OF_A_KIND 750\n_4_2sd3sd4s 10000\nbest _4_2sd3sd4s 10000\n"},
        {{"eval", "JACKS_OR_BETTER", "2s", "7h", "9c", "Jd", "Ks"}, "best NONE 0\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Vpoker(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        // The whole text is compared, so an extra win or a changed order fails too.
        EXPECT_EQ(run.out, c.out) << c.args[1];
    }
}

// Eleven lines are the return, the nine rows of the table and NONE.
TEST(AnalyzeCommand, PrintsTheReturnThenEveryRowInTableOrderThenNone) {
    const Outcome run = Vpoker({"analyze", "JACKS_OR_BETTER", "--level", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    // Stops the test on a wrong count, since the fixed indices below would read past the end of a
    // shorter list.
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[0], "return=0.99543904");
    // A contribution is the probability times the pay for each coin. Level 5 pays 4000 for five
    // coins, so 800 each: 2.475826804e-05 x 800 = 0.01980661443.
    EXPECT_EQ(got[1], "ROYAL_FLUSH probability=2.475826804e-05 contribution=0.01980661443");
    // Only the start of the line is pinned; the contribution after the probability is left open.
    EXPECT_TRUE(got[9].starts_with("JACKS_OR_BETTER probability=0.2145850311 ")) << got[9];
    EXPECT_TRUE(got[10].starts_with("NONE probability=0.5454346692")) << got[10];
}

// A mask has one digit for each card in the order given, 1 for held: 11000 keeps the two jacks.
// Keeping one more card with them is worth 1.41628122 whichever card it is, so those three holds
// tie and come in rising order of their masks, 11001, 11010 and 11100.
TEST(AnalyzeCommand, ListsThe32HoldsBestFirstWithEqualHoldsInMaskOrder) {
    const Outcome run = Vpoker({"analyze", "JACKS_OR_BETTER", "--hand", "Js", "Jh", "4s", "7s", "9s", "--level", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("11000 ev=1.53654024\n11001 ev=1.41628122\n11010 ev=1.41628122\n"
                                    "11100 ev=1.41628122\n"))
        << run.out;
    // Five cards, each held or not, make 2^5 = 32 holds, with one line for each.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 32);
}

TEST(GamesCommand, ListsTheThirtyGamesWithTheirModeWildRankAndName) {
    const Outcome run = Vpoker({"games"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    // Stops here on a wrong count, as front and back need a list that is not empty.
    ASSERT_EQ(got.size(), 30u);
    EXPECT_EQ(got.front(), "JACKS_OR_BETTER mode=NormalPlay wild=None name=\"JACKS OR BETTER\"");
    // The newline at the front ties the match to the start of a line, so a longer name that ends
    // in DEUCES_WILD cannot stand in for this one.
    EXPECT_THAT(run.out, HasSubstr("\nDEUCES_WILD mode=NormalPlay wild=_2 name=\"DEUCES WILD\"\n"));
    EXPECT_THAT(run.out, HasSubstr("\nMULTIPLAY_JOKERS_WILD mode=MultiPlay wild=_J name=\"JOKERS WILD\"\n"));
    // The trio games play the tables of their single-strike namesakes.
    EXPECT_EQ(got.back(), "MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS mode=MultiStrike wild=None name=\"TRIO DOUBLE DOUBLE BONUS\"");
}

// A refusal has a fixed form: status 2, nothing on the output, and one error line that starts with
// vpoker and the command's name. The table gives only the part of the message that names the
// problem.
TEST(RulesCommands, BadInputGetsOneLineNamingTheProblemAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // The number of cards is checked before repeats: Th and 10h are the same card, yet that line
    // of six is refused for its count, while five cards with As twice are refused for the repeat.
    // A bet of 150 is a positive number but no step of the ladder. The level limit follows the
    // game's own mode, so asking for the NormalPlay view does not let a MultiStrike game take
    // level 2.
    const Case cases[] = {
        {{"eval"}, "needs a game"},
        {{"eval", "POKER", "As", "Ks", "Qs", "Js", "Ts"}, "unknown game \"POKER\""},
        {{"eval", "LobbyScene", "As", "Ks", "Qs", "Js", "Ts"}, "unknown game \"LobbyScene\""},
        {{"eval", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js"}, "needs five cards, not 4"},
        {{"eval", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js", "Ts", "9s"}, "needs five cards, not 6"},
        {{"eval", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js", "1s"}, "malformed card \"1s\""},
        {{"eval", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js", "Tx"}, "malformed card \"Tx\""},
        {{"eval", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js", "As"}, "card \"As\" given twice"},
        {{"eval", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js", "Th", "10h"}, "needs five cards"},
        {{"eval", "JACKS_OR_BETTER", "--level", "6", "As", "Ks", "Qs", "Js", "Ts"}, "--level must be"},
        {{"eval", "JACKS_OR_BETTER", "--level", "0", "As", "Ks", "Qs", "Js", "Ts"}, "not \"0\""},
        {{"eval", "JACKS_OR_BETTER", "--level", "2", "--level", "3", "As", "Ks", "Qs", "Js", "Ts"},
         "--level given twice"},
        {{"eval", "JACKS_OR_BETTER", "--bet", "0", "As", "Ks", "Qs", "Js", "Ts"}, "--bet must be a positive"},
        {{"eval", "JACKS_OR_BETTER", "--bet", "-100", "As", "Ks", "Qs", "Js", "Ts"}, "not \"-100\""},
        {{"eval", "JACKS_OR_BETTER", "--bet", "1e9", "As", "Ks", "Qs", "Js", "Ts"}, "not \"1e9\""},
        {{"eval", "JACKS_OR_BETTER", "--bet", "9000000000000000", "As", "Ks", "Qs", "Js", "Ts"}, "too large"},
        {{"eval", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js", "Ts", "--level"}, "--level needs a value"},
        {{"eval", "JACKS_OR_BETTER", "--mode", "MultiPlay", "As", "Ks", "Qs", "Js", "Ts"}, "unknown option --mode"},
        {{"paytable", "JACKS_OR_BETTER", "--mode", "Multi"}, "unknown mode \"Multi\""},
        {{"paytable", "JACKS_OR_BETTER", "--bet", "150"}, "--bet 150 is not a bet of the ladder"},
        {{"paytable", "JACKS_OR_BETTER", "--bet", "-1"}, "--bet must be a positive"},
        {{"paytable", "JACKS_OR_BETTER", "--level", "9"}, "--level must be"},
        {{"paytable", "JACKS_OR_BETTER", "As"}, "unexpected argument \"As\""},
        {{"paytable", "StartScene"}, "unknown game \"StartScene\""},
        {{"analyze", "JACKS_OR_BETTER", "--level", "7"}, "--level must be"},
        {{"analyze", "JACKS_OR_BETTER", "As", "Ks", "Qs", "Js", "Ts"}, "unexpected argument \"As\""},
        {{"analyze", "JACKS_OR_BETTER", "--hand", "As", "Ks", "Qs", "Js"}, "needs five cards, not 4"},
        {{"analyze", "JACKS_OR_BETTER", "--hand", "As", "Ks", "Qs", "Js", "As"}, "card \"As\" given twice"},
        {{"analyze", "JACKS_OR_BETTER", "--hand", "--hand", "As", "Ks", "Qs", "Js", "Ts"}, "--hand given twice"},
        {{"analyze", "JACKS_OR_BETTER", "--bet", "100"}, "unknown option --bet"},
        {{"analyze", "DRAW_POKER"}, "unknown game \"DRAW_POKER\""},
        {{"analyze", "MULTIPLAY_JOKERS_WILD", "--level", "5"},
         "MULTIPLAY_JOKERS_WILD is a MultiPlay game, whose machine pays bet level 1 only (not --level 5)"},
        {{"paytable", "MULTISTRIKE_TRIO_JACKES_OR_BETTER", "--mode", "NormalPlay", "--level", "2"},
         "MULTISTRIKE_TRIO_JACKES_OR_BETTER is a MultiStrike game, whose machine pays bet level 1 only"},
        {{"games", "JACKS_OR_BETTER"}, "takes no arguments"},
    };
    for (const Case& c : cases) {
        const Outcome run = Vpoker(c.args);
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
        EXPECT_THAT(run.err, HasSubstr(c.problem));
        // One line end means one line: a usage text or a second message after it would fail here.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err.starts_with("vpoker " + c.args[0] + ": ")) << run.err;
    }
}

// Every project header a source reaches through its includes, followed header by header.
std::set<std::string> HeadersReachedFrom(const std::vector<std::string>& sources) {
    // The sources are read while the test runs, so the source tree has to be present at the path
    // the build passes in.
    const std::filesystem::path src = std::filesystem::path(VPOKER_SOURCE_DIR) / "src";
    // Only includes in quotes match; system headers in angle brackets are not followed.
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::set<std::string> reached;
    // Holds the files still to be read. A header found in one of them is added, and the loop ends
    // when none is left.
    std::vector<std::string> open(sources);
    while (!open.empty()) {
        // Paths are taken from src, not from the including file's folder. A file that does not
        // open yields no lines and raises no error here.
        std::ifstream in(src / open.back());
        open.pop_back();
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            // insert reports true only for a header not met before, so each is queued once and
            // headers that include each other cannot keep the loop going.
            if (std::regex_search(line, m, include) && reached.insert(m[1]).second) open.push_back(m[1]);
        }
    }
    return reached;
}

// The commands that print the rules ask the rules themselves: nothing they
// include could build a scene, a canvas, the table's controller or a bet panel.
TEST(RulesCommands, ReachNoSceneTableOrPanel) {
    const std::set<std::string> reached = HeadersReachedFrom(
        {"app/EvalCommand.cpp", "app/PaytableCommand.cpp", "app/AnalyzeCommand.cpp", "app/GamesCommand.cpp"});
    // These two show that the walk really read the sources. With a wrong folder the set would be
    // empty, and the loop below would pass without checking a thing.
    ASSERT_TRUE(reached.contains("game/poker/Evaluator.h"));
    ASSERT_TRUE(reached.contains("game/strategy/StrategyAnalyzer.h"));
    // The names are compared as prefixes: one ending in a slash bars a whole folder, and
    // engine/ui/Canvas also bars longer names that start the same way.
    for (const std::string& header : reached)
        for (const char* forbidden : {"engine/Runtime", "engine/core/", "engine/ui/Canvas", "engine/ui/UiBuild",
                                      "game/machines/", "game/scenes/", "game/progress/", "game/lobby/"})
            EXPECT_FALSE(header.starts_with(forbidden)) << header;
}

}  // namespace
