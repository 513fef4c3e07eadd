/*
 * Checks the text layer under the scripts, without a runtime. A raw line is split into a command
 * and its arguments, the arguments are read as words, raw tails or numbers, and values are decoded
 * from plain text or JSON. The last tests cover the other direction, quoting text and printing
 * numbers. Input that cannot be read gives an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseNames.h"
#include "engine/services/ScriptCommands.h"
#include "platform/headless/ScriptLine.h"
#include "platform/headless/ScriptText.h"

using plat::ScriptLine;
namespace text = plat::script_text;

namespace {

struct LineCase {
    const char* what;
    const char* line;
    const char* command;
    const char* arguments;
};

class ScriptLineParse : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLineParse, SplitsTheCommandFromItsArgumentsAndCutsComments) {
    const ScriptLine line = ScriptLine::Parse(3, GetParam().line);
    EXPECT_EQ(line.number, 3);
    EXPECT_EQ(line.command, GetParam().command);
    EXPECT_EQ(line.arguments, GetParam().arguments);
}

// A hash starts a comment only at the beginning of a word and outside quotes, so `a#b` stays
// whole. An escaped quote does not end the quoted part, and a hash after it is still text. Spacing
// inside the arguments is kept, while spaces at both ends and a carriage return are dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLineParse,
    ::testing::Values(LineCase{"empty", "", "", ""}, LineCase{"blank", "   \t ", "", ""},
                      LineCase{"all comment", "# all comment", "", ""},
                      LineCase{"spaces around", "  wait 1.5  ", "wait", "1.5"},
                      LineCase{"trailing comment", "wait 1 # half a frame more", "wait", "1"},
                      LineCase{"hash inside a word", "set k text a#b", "set", "k text a#b"},
                      LineCase{"hash inside quotes", "expect t text \"#1 # not a comment\" # a comment", "expect",
                               "t text \"#1 # not a comment\""},
                      LineCase{"escaped quote", "expect t text \"say \\\"#\\\"\" # c", "expect",
                               "t text \"say \\\"#\\\"\""},
                      LineCase{"carriage return", "start\r", "start", ""},
                      LineCase{"inner spacing", "set  k   text  two  spaces ", "set", "k   text  two  spaces"}),
    CaseNames<LineCase>(&LineCase::what));

TEST(ScriptArgs, KeepsInnerSpacingFromAWordOnAndReadsNumbersStrictly) {
    const eng::ScriptArgs args("k  text  two  spaces");
    ASSERT_EQ(args.size(), 4u);
    // From returns the raw rest of the line, not the words joined again, so the double space
    // stays. One past the last word gives an empty string.
    EXPECT_EQ(args.From(2), "two  spaces");
    EXPECT_EQ(args.From(4), "");

    // The whole word has to be a number: 7x is refused, and so is nan. The extra arguments are
    // bounds, so -3 fails a minimum of 0 and 99999999999 fails the int maximum. Index 6 is past
    // the last word.
    const eng::ScriptArgs numbers("12 -3 1.5 7x 99999999999 nan");
    EXPECT_EQ(numbers.Integer(0), 12);
    EXPECT_EQ(numbers.Integer(1, 0), std::nullopt);
    EXPECT_EQ(numbers.Integer(2), std::nullopt);
    EXPECT_EQ(numbers.Number(2), 1.5);
    EXPECT_EQ(numbers.Number(3), std::nullopt);
    EXPECT_EQ(numbers.Integer(4, 0, 2147483647), std::nullopt);
    EXPECT_EQ(numbers.Number(5), std::nullopt);
    EXPECT_EQ(numbers.Integer(6), std::nullopt);
}

struct ValueCase {
    const char* what;
    const char* written;
    std::optional<std::string> decoded;
};

class DecodeValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(DecodeValue, TakesPlainTextOrAJsonLiteral) {
    EXPECT_EQ(text::DecodeValue(GetParam().written), GetParam().decoded);
}

// A leading quote selects JSON, where an unknown escape or a stray quote fails the whole value.
// Plain text turns \n into a newline but keeps other backslashes, as in C:\path. The surrogates
// d83c and dccf combine to 0x10000 + 0x3C * 0x400 + 0xCF = 0x1F0CF; one alone is refused.
INSTANTIATE_TEST_SUITE_P(
    Values, DecodeValue,
    ::testing::Values(ValueCase{"plain", "WIN 1,000", "WIN 1,000"},
                      ValueCase{"plain backslash n", "ROYAL\\nFLUSH", "ROYAL\nFLUSH"},
                      ValueCase{"plain backslash", "C:\\path", "C:\\path"}, ValueCase{"empty literal", "\"\"", ""},
                      ValueCase{"escapes", "\"a \\\"b\\\"\\n\\\\\"", "a \"b\"\n\\"},
                      ValueCase{"unicode escapes", "\"\\u2660 \\ud83c\\udccf\"", "\u2660 \U0001F0CF"},
                      ValueCase{"unterminated", "\"unterminated", std::nullopt},
                      ValueCase{"unknown escape", "\"bad \\q\"", std::nullopt},
                      ValueCase{"inner quote", "\"inner \" quote\"", std::nullopt},
                      ValueCase{"lone surrogate", "\"\\ud83c alone\"", std::nullopt}),
    CaseNames<ValueCase>(&ValueCase::what));

TEST(JsonQuote, EscapesWhatJsonNeedsAndDecodesBackToTheSameText) {
    const std::string original = "line 1\nsaid \"hi\" \\ tab\t\x01 \u2665";
    const std::string quoted = text::JsonQuote(original);
    EXPECT_EQ(quoted, "\"line 1\\nsaid \\\"hi\\\" \\\\ tab\\t\\u0001 \u2665\"");
    EXPECT_EQ(text::DecodeValue(quoted), original);
}

TEST(NumberText, PrintsThreeDecimalsOrTheShortestOfThem) {
    EXPECT_EQ(text::ThreeDecimals(0.5), "0.500");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(text::ThreeDecimals(-0.0001), "0.000");
    EXPECT_EQ(text::ShortNumber(1.0000001), "1");
    EXPECT_EQ(text::ShortNumber(0.5), "0.5");
    // Rounded to three decimals first, then stripped of trailing zeros: 16.6666... gives 16.667,
    // and 1.0000001 gives 1.000 and so 1.
    EXPECT_EQ(text::ShortNumber(50.0 / 3), "16.667");
}

}  // namespace
