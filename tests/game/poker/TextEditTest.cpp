/*
 * Checks two string helpers: replacing passes once over the source and ignores an empty search
 * text, and trimming strips spaces and tabs from the front only.
 */
#include "game/poker/TextEdit.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEdit, ReplaceAllDoesNotRescanWhatItInserted) {
    EXPECT_EQ(poker::text::ReplaceAll("a_b__c", "_", "__"), "a__b____c");
    EXPECT_EQ(poker::text::ReplaceAll("aaa", "a", ""), "");
    EXPECT_EQ(poker::text::ReplaceAll("abc", "", "x"), "abc");
}

TEST(TextEdit, TrimStartKeepsInnerAndTrailingSpace) {
    EXPECT_EQ(poker::text::TrimStart(" \t JACKS OR BETTER "), "JACKS OR BETTER ");
    EXPECT_EQ(poker::text::TrimStart("   "), "");
}

}  // namespace
