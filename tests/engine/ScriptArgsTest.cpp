/*
 * Runs ScriptArgs::ParseNumber over a table of accepted and refused spellings, comparing each
 * result with the expected optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/services/ScriptCommands.h"

namespace {
struct NumberCase {
    std::string_view text;
    // Empty means the text must be refused, which differs from a valid zero: "0" expects 0, while
    // "-" expects no value.
    std::optional<double> value;
};

// The fixed decimal form only: every platform's reader must agree on this table.
TEST(ScriptArgsTest, ParseNumberReadsOnlyFiniteFixedDecimals) {
    const NumberCase cases[] = {
        {"12", 12},   {"-0.5", -0.5},     {"3.", 3},          {".25", 0.25},      {"0", 0},
        {"", {}},     {"-", {}},          {".", {}},          {"+1", {}},         {" 1", {}},
        {"1 ", {}},   {"1e3", {}},        {"0x10", {}},       {"1.2.3", {}},      {"inf", {}},
        {"nan", {}},  {"--1", {}},        {"1-", {}},         {"1,5", {}},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(eng::ScriptArgs::ParseNumber(c.text), c.value) << '"' << c.text << '"';
}
}  // namespace
