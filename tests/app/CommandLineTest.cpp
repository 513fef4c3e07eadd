/*
 * Checks what CommandLine::Parse makes of a list of arguments. Lines that parse are compared field
 * by field: the mode, the options and what is left for a subcommand. Refused lines come from a
 * table, where the parse has to leave line empty and give exactly the expected message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ReadsTheWindowTheHeadlessRunAndSubcommands) {
    auto window = CommandLine::Parse({});
    ASSERT_TRUE(window.line);
    EXPECT_EQ(window.line->mode, CommandLine::Mode::Window);
    // Options not given stay unset, so the caller can tell a missing seed from a seed of 0.
    EXPECT_FALSE(window.line->dataDir || window.line->seed || window.line->dev);

    auto windowWithData = CommandLine::Parse({"--data-dir", "/tmp/vp data", "--dev"});
    ASSERT_TRUE(windowWithData.line);
    EXPECT_EQ(windowWithData.line->mode, CommandLine::Mode::Window);
    EXPECT_EQ(windowWithData.line->dataDir, "/tmp/vp data");
    EXPECT_TRUE(windowWithData.line->dev);

    // The options come in mixed order, and the seed is 2^64 - 1, the largest that 64 bits hold.
    auto headless = CommandLine::Parse(
        {"--seed", "18446744073709551615", "--headless", "--dev", "--script", "a.vps", "--data-dir", "d",
         "--record-audio", "mix.f32"});
    ASSERT_TRUE(headless.line) << headless.error;
    EXPECT_EQ(headless.line->mode, CommandLine::Mode::Headless);
    EXPECT_EQ(headless.line->script, "a.vps");
    EXPECT_EQ(headless.line->dataDir, "d");
    EXPECT_EQ(headless.line->seed, 18446744073709551615ull);
    EXPECT_TRUE(headless.line->dev);
    EXPECT_EQ(headless.line->recordAudio, "mix.f32");

    // What follows the subcommand's name belongs to it: this --dev lands between the two cards in
    // its arguments and leaves the program's own flag off.
    auto eval = CommandLine::Parse({"eval", "AS", "--dev", "KS"});
    ASSERT_TRUE(eval.line);
    EXPECT_EQ(eval.line->mode, CommandLine::Mode::Subcommand);
    EXPECT_EQ(eval.line->subcommand, "eval");
    EXPECT_EQ(eval.line->subcommandArgs, (Args{"AS", "--dev", "KS"}));
    EXPECT_FALSE(eval.line->dev);

    auto help = CommandLine::Parse({"--dev", "--help"});
    ASSERT_TRUE(help.line);
    EXPECT_EQ(help.line->mode, CommandLine::Mode::Help);
}

struct BadArgs {
    Args args;
    std::string error;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, NameWhatIsWrongInOneLine) {
    const auto parsed = CommandLine::Parse(GetParam().args);
    EXPECT_FALSE(parsed.line);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// The seed ending in 616 is one above the largest and has to be refused, not wrapped to 0. An
// empty text counts as a missing value, and an option's name is not taken as the value of the
// option before it.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineErrors,
    ::testing::Values(BadArgs{{"--headless"}, "--headless needs --script FILE"},
                      BadArgs{{"--script", "a.vps"}, "--script runs only with --headless"},
                      BadArgs{{"--headless", "--script"}, "--script needs a value"},
                      BadArgs{{"--record-audio", "mix.f32"}, "--record-audio runs only with --headless"},
                      BadArgs{{"--headless", "--script", ""}, "--script needs a value"},
                      BadArgs{{"--data-dir", "--dev"}, "--data-dir needs a value"},
                      BadArgs{{"--seed", "x"}, "--seed needs a whole number of at least 0, not \"x\""},
                      BadArgs{{"--seed", "-1"}, "--seed needs a whole number of at least 0, not \"-1\""},
                      BadArgs{{"--seed", "18446744073709551616"},
                              "--seed needs a whole number of at least 0, not \"18446744073709551616\""},
                      BadArgs{{"--fly"}, "unknown option --fly"},
                      BadArgs{{"--dev", "eval"}, "unexpected argument \"eval\""}),
    CaseNames<BadArgs>([](const BadArgs& c) {
        // The empty argument is spelled out because test names must differ: without the word, both
        // lines that end in --script would be named HeadlessScript.
        std::string words;
        for (const std::string& arg : c.args) words += (arg.empty() ? "empty" : arg) + " ";
        return words;
    }));

}  // namespace
