/*
 * Pins the text the player reads for games and for winning hands, one table of expected names for
 * each. A game's name depends on the level alone, while a hand's name also depends on which rank
 * is wild. Both tables are walked in full, so a new enumerator is covered once it gets a row here.
 */
#include "game/poker/DisplayNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using L = LevelScene;

// The enumerator names stay as stored; what the player reads is English.
TEST(DisplayNames, GamesAreTheirEnumeratorNamesSpelledOut) {
    // The MULTIPLAY and MULTISTRIKE prefixes are dropped, so several levels share one name, such
    // as the three that read DEUCES WILD; TRIO stays in the name. JACKES in an enumerator reads
    // JACKS, and LobbyScene comes back unchanged.
    const std::pair<L, const char*> names[] = {
        {L::JACKS_OR_BETTER, "JACKS OR BETTER"},
        {L::BONUS_POKER, "BONUS POKER"},
        {L::BONUS_POKER_DELUXE, "BONUS POKER DELUXE"},
        {L::DOUBLE_BONUS_POKER, "DOUBLE BONUS POKER"},
        {L::WHITE_HOT_ACES, "WHITE HOT ACES"},
        {L::ACESandFACES_POKER, "ACES&FACES POKER"},
        {L::DOUBLE_DOUBLE_BONUS, "DOUBLE DOUBLE BONUS"},
        {L::TRIPLE_DOUBLE_BONUS, "TRIPLE DOUBLE BONUS"},
        {L::ALL_AMERICAN, "ALL AMERICAN"},
        {L::DEUCES_WILD, "DEUCES WILD"},
        {L::MULTIPLAY_JACKES_OR_BETTER, "JACKS OR BETTER"},
        {L::MULTIPLAY_DOUBLE_DOUBLE_BONUS, "DOUBLE DOUBLE BONUS"},
        {L::MULTIPLAY_DEUCES_WILD, "DEUCES WILD"},
        {L::MULTIPLAY_JOKERS_WILD, "JOKERS WILD"},
        {L::MULTIPLAY_BONUS_POKER, "BONUS POKER"},
        {L::MULTIPLAY_DOUBLE_BONUS, "DOUBLE BONUS"},
        {L::MULTIPLAY_SUPER_ACES_BONUS, "SUPER ACES BONUS"},
        {L::MULTIPLAY_SUPER_DOUBLE_BONUS, "SUPER DOUBLE BONUS"},
        {L::MULTIPLAY_TRIPLE_DOUBLE_BONUS, "TRIPLE DOUBLE BONUS"},
        {L::MULTISTRIKE_JACKES_OR_BETTER, "JACKS OR BETTER"},
        {L::MULTISTRIKE_DEUCES_WILD, "DEUCES WILD"},
        {L::MULTISTRIKE_BONUS_POKER, "BONUS POKER"},
        {L::MULTISTRIKE_DOUBLE_BONUS, "DOUBLE BONUS"},
        {L::MULTISTRIKE_DOUBLE_DOUBLE_BONUS, "DOUBLE DOUBLE BONUS"},
        {L::MULTISTRIKE_TRIPLE_DOUBLE_BONUS, "TRIPLE DOUBLE BONUS"},
        {L::MULTISTRIKE_BONUS_DEUCES_WILD, "BONUS DEUCES WILD"},
        {L::MULTISTRIKE_DOUBLE_BONUS_DEUCES_WILD, "DOUBLE BONUS DEUCES WILD"},
        {L::MULTISTRIKE_BONUS_POKER_DELUXE, "BONUS POKER DELUXE"},
        {L::MULTISTRIKE_TRIO_JACKES_OR_BETTER, "TRIO JACKS OR BETTER"},
        {L::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS, "TRIO DOUBLE DOUBLE BONUS"},
        {L::LobbyScene, "LobbyScene"},
    };
    for (const auto& [level, name] : names) EXPECT_EQ(poker::GameName(level), name);
}

using enum WinType;

// One expected row: the same win type named under the two kinds of game. The columns differ only
// where the name mentions the wild card.
struct HandNames {
    WinType type;
    const char* deuces;  // while deuces are wild
    const char* other;   // in every other game
};

// Four rows differ between the columns: the royal without deuces, the four deuces, the royal with
// a deuce, and the four deuces with an ace. Unqualified names here are WinType values; the
// LevelScene value also called JACKS_OR_BETTER needs its L:: prefix.
const HandNames kHandNames[] = {
    {NONE, "NONE", "NONE"},
    {ROYAL_FLUSH, "ROYAL FLUSH", "ROYAL FLUSH"},
    {STRAIGHT_FLUSH, "STRAIGHT FLUSH", "STRAIGHT FLUSH"},
    {_4_OF_A_KIND, "4 OF A KIND", "4 OF A KIND"},
    {FULL_HOUSE, "FULL HOUSE", "FULL HOUSE"},
    {FLUSH, "FLUSH", "FLUSH"},
    {STRAIGHT, "STRAIGHT", "STRAIGHT"},
    {_3_OF_A_KIND, "3 OF A KIND", "3 OF A KIND"},
    {TWO_PAIR, "TWO PAIR", "TWO PAIR"},
    {JACKS_OR_BETTER, "JACKS OR BETTER", "JACKS OR BETTER"},
    {_4_ACES, "4 ACES", "4 ACES"},
    {_4_2sd3sd4s, "4 2s,3s,4s", "4 2s,3s,4s"},
    {_4_5s_THRU_KINGS, "4 5s THRU KINGS", "4 5s THRU KINGS"},
    {_4_JsdQsdKs, "4 Js,Qs,Ks", "4 Js,Qs,Ks"},
    {_4_2s_THRU_10s, "4 2s THRU 10s", "4 2s THRU 10s"},
    {_4_ACES_WITH_ANY_2d3d4, "4 ACES WITH ANY 2,3,4", "4 ACES WITH ANY 2,3,4"},
    {_4_2sd3sd4sd_Wg_ACEd2d3d4, "4 2s,3s,4s, W/ ACE,2,3,4", "4 2s,3s,4s, W/ ACE,2,3,4"},
    {ROYAL_FLUSH_NO_DEUCES, "ROYAL FLUSH NO DEUCES", "ROYAL FLUSH NO WILDS"},
    {_4_DEUCES, "4 DEUCES", "4 WILDS"},
    {ROYAL_FLUSH_Wg_DEUCE, "ROYAL FLUSH W/ DEUCE", "ROYAL FLUSH W/ WILD"},
    {_5_Of_A_KIND, "5 OF A KIND", "5 OF A KIND"},
    {KINGS_OR_BETTER, "KINGS OR BETTER", "KINGS OR BETTER"},
    {_4_DEUCES_WITH_ACE, "4 DEUCES WITH ACE", "4 WILDS WITH ACE"},
    {_5_ACES, "5 ACES", "5 ACES"},
};

TEST(DisplayNames, HandsSayWildUnlessDeucesAreWild) {
    for (const HandNames& hand : kHandNames) {
        EXPECT_EQ(poker::HandName(hand.type, CardType::_2), hand.deuces);
        // A wild jack and no wild rank at all must give the same text: only a wild 2 selects the
        // deuces column. So _4_DEUCES reads "4 DEUCES" for _2 and "4 WILDS" for both _J and None.
        EXPECT_EQ(poker::HandName(hand.type, CardType::_J), hand.other);
        EXPECT_EQ(poker::HandName(hand.type, CardType::None), hand.other);
    }
}

}  // namespace
