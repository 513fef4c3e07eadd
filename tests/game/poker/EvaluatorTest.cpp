/*
 * Runs hands through the whole evaluation: the pay table's rows select a chain of rules, the rules
 * list the wins a hand makes, each win is priced for the bet, and the best one is picked. The case
 * table drives that path through Evaluator for several games. The tests after it take the steps
 * one by one, calling RuleChainFor, PriceWins and BestWin directly where the order or the bet
 * needs closer control.
 */
#include "game/poker/Evaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "game/poker/PokerTables.h"
#include "game/poker/WinRules.h"

namespace {

using enum WinType;

// One hand under one game, with everything it should win. The order of listWins counts, and best
// is NONE with 0 coins for a losing hand.
struct Case {
    const char* what;
    LevelScene game;
    const char* hand;
    std::vector<WinType> listWins;
    WinType best;
    std::int64_t bestCoins;
    // The level picks a column of the pay table; it does not multiply the first one. The royal
    // pays 250 credits at level 1 but 4000 at level 5, where multiplying would give 1,250.
    int level = 1;
    std::int64_t bet = 100;
};

// Joins the names so that a failed comparison prints readable hands in their order; an empty list
// gives an empty string.
std::string Names(const std::vector<WinType>& types) {
    std::string out;
    for (WinType t : types) out += std::string(EnumName(t)) + " ";
    return out;
}

// Drops the coins and keeps the types in the order the evaluator found them.
std::string Names(const poker::HandWins& wins) {
    std::vector<WinType> types;
    for (const poker::HandWin& w : wins) types.push_back(w.type);
    return Names(types);
}

constexpr LevelScene kJacks = LevelScene::JACKS_OR_BETTER;
constexpr LevelScene kDeuces = LevelScene::DEUCES_WILD;
// The jack is the wild rank in this game, which is why Jh with Ks counts as a pair of kings in the
// cases below.
constexpr LevelScene kJokers = LevelScene::MULTIPLAY_JOKERS_WILD;
constexpr LevelScene kDoubleDouble = LevelScene::DOUBLE_DOUBLE_BONUS;

// Expected wins stand in WinType order, not by value, so the best may come last: the wild royal at
// 20,000 follows the straight flush and the flush. Only hands with a row in the game's table
// appear. Four fives list _4_OF_A_KIND in the jacks game, while four kings in the double double
// game list _4_5s_THRU_KINGS in its place.
const std::vector<Case> kCases = {
    {"natural royal lists every hand it makes", kJacks, "Ts Js Qs Ks As",
     {ROYAL_FLUSH, STRAIGHT_FLUSH, FLUSH, STRAIGHT}, ROYAL_FLUSH, 25'000},
    {"royal at bet level 5 pays the 4000 column", kJacks, "Ts Js Qs Ks As",
     {ROYAL_FLUSH, STRAIGHT_FLUSH, FLUSH, STRAIGHT}, ROYAL_FLUSH, 400'000, 5},
    {"pays scale with the coins per credit", kJacks, "Qs Qh 5c 5d 9s", {TWO_PAIR, JACKS_OR_BETTER}, TWO_PAIR,
     6 * 2'500'000, 3, 2'500'000},
    {"pair of queens", kJacks, "Qs Qh 3c 7d 9s", {JACKS_OR_BETTER}, JACKS_OR_BETTER, 100},
    {"pair of tens pays nothing", kJacks, "Ts Th 3c 7d 9s", {}, NONE, 0},
    {"two pair with queens", kJacks, "Qs Qh 5c 5d 9s", {TWO_PAIR, JACKS_OR_BETTER}, TWO_PAIR, 200},
    {"full house", kJacks, "5s 5h 5c 9d 9s", {FULL_HOUSE, _3_OF_A_KIND, TWO_PAIR}, FULL_HOUSE, 900},
    {"a natural four also passes the full-house rule, the four still pays", kJacks, "5s 5h 5c 5d 9s",
     {_4_OF_A_KIND, FULL_HOUSE, _3_OF_A_KIND}, _4_OF_A_KIND, 2'500},
    {"wheel", kJacks, "As 2h 3c 4d 5s", {STRAIGHT}, STRAIGHT, 400},
    {"steel wheel", kJacks, "As 2s 3s 4s 5s", {STRAIGHT_FLUSH, FLUSH, STRAIGHT}, STRAIGHT_FLUSH, 5'000},
    {"straights do not wrap round the ace", kJacks, "Ks As 2h 3c 4d", {}, NONE, 0},
    {"without a wild rank a deuce is a plain card", kJacks, "2h 5s 8s Js Ks", {}, NONE, 0},
    {"equal pays go to the row listed first", LevelScene::BONUS_POKER_DELUXE, "Js Jh 5c 5d 9s",
     {TWO_PAIR, JACKS_OR_BETTER}, TWO_PAIR, 100},

    {"deuce completes a royal: no straight beside the wild straight flush", kDeuces, "2c Ts Js Qs Ks",
     {STRAIGHT_FLUSH, FLUSH, ROYAL_FLUSH_Wg_DEUCE}, ROYAL_FLUSH_Wg_DEUCE, 20'000},
    {"four deuces tie the wild royal and win by row", kDeuces, "2s 2h 2c 2d As",
     {STRAIGHT_FLUSH, _4_OF_A_KIND, FLUSH, _3_OF_A_KIND, _4_DEUCES, ROYAL_FLUSH_Wg_DEUCE, _5_Of_A_KIND}, _4_DEUCES,
     20'000},
    {"deuces stand for the 2 and the 5 of a wheel", kDeuces, "As 3h 4c 2d 2s", {STRAIGHT, _3_OF_A_KIND}, STRAIGHT,
     100},
    {"suited wheel with deuces", kDeuces, "Ah 3h 4h 2d 2s", {STRAIGHT_FLUSH, FLUSH, _3_OF_A_KIND}, STRAIGHT_FLUSH,
     800},
    {"a deuce of another suit keeps the flush", kDeuces, "2h 5s 8s Js Ks", {FLUSH}, FLUSH, 300},
    {"natural royal of the deuces game", kDeuces, "Ts Js Qs Ks As",
     {STRAIGHT_FLUSH, FLUSH, STRAIGHT, ROYAL_FLUSH_NO_DEUCES}, ROYAL_FLUSH_NO_DEUCES, 80'000},
    {"a deuce and two pairs make a full house", kDeuces, "2s 9h 9c 5d 5s", {FULL_HOUSE, _3_OF_A_KIND}, FULL_HOUSE,
     800},
    {"two deuces turn trips into five of a kind", kDeuces, "2s 2h 9c 9d 9s",
     {_4_OF_A_KIND, _3_OF_A_KIND, _5_Of_A_KIND}, _5_Of_A_KIND, 3'000},

    {"a lone jack with low cards", kJokers, "Jh 3s 5d 8c Ts", {}, NONE, 0},
    {"jack pairs the king", kJokers, "Jh Ks 3d 5c 8s", {KINGS_OR_BETTER}, KINGS_OR_BETTER, 100},
    {"off-suit jack makes a wild royal only", kJokers, "Ts Jh Qs Ks As",
     {STRAIGHT_FLUSH, FLUSH, ROYAL_FLUSH_Wg_DEUCE, KINGS_OR_BETTER}, ROYAL_FLUSH_Wg_DEUCE, 10'000},
    {"suited jack makes the natural royal", kJokers, "Ts Js Qs Ks As",
     {STRAIGHT_FLUSH, FLUSH, ROYAL_FLUSH_NO_DEUCES, ROYAL_FLUSH_Wg_DEUCE, KINGS_OR_BETTER}, ROYAL_FLUSH_NO_DEUCES,
     80'000},
    {"a wild jack is the jack or the ace, never both", kJokers, "9s Ts Js Qs Ks",
     {STRAIGHT_FLUSH, FLUSH, KINGS_OR_BETTER}, STRAIGHT_FLUSH, 5'000},
    {"a jack with a pair: trips beat two pair", kJokers, "Jh 4s 4d 7c Ks", {_3_OF_A_KIND, TWO_PAIR, KINGS_OR_BETTER},
     _3_OF_A_KIND, 200},

    {"bonus deuces: three aces and two deuces", LevelScene::MULTISTRIKE_BONUS_DEUCES_WILD, "As Ah Ac 2d 2s",
     {_4_OF_A_KIND, _3_OF_A_KIND, _5_Of_A_KIND, _5_ACES}, _5_ACES, 8'000},
    {"bonus deuces: four deuces with an ace", LevelScene::MULTISTRIKE_BONUS_DEUCES_WILD, "2s 2h 2c 2d Ad",
     {STRAIGHT_FLUSH, _4_OF_A_KIND, FLUSH, _3_OF_A_KIND, _4_DEUCES, ROYAL_FLUSH_Wg_DEUCE, _5_Of_A_KIND,
      _4_DEUCES_WITH_ACE, _5_ACES},
     _4_DEUCES_WITH_ACE, 40'000},

    {"four 2s with a 3", kDoubleDouble, "2s 2h 2c 2d 3s",
     {FULL_HOUSE, _3_OF_A_KIND, _4_2sd3sd4s, _4_2sd3sd4sd_Wg_ACEd2d3d4}, _4_2sd3sd4sd_Wg_ACEd2d3d4, 16'000},
    {"an ace is no kicker for four 2s", kDoubleDouble, "2s 2h 2c 2d As", {FULL_HOUSE, _3_OF_A_KIND, _4_2sd3sd4s},
     _4_2sd3sd4s, 8'000},
    {"four 2s with a 5 have no kicker", kDoubleDouble, "2s 2h 2c 2d 5s", {FULL_HOUSE, _3_OF_A_KIND, _4_2sd3sd4s},
     _4_2sd3sd4s, 8'000},
    {"four aces with a 3 also match the low kicker row", kDoubleDouble, "As Ah Ac Ad 3s",
     {FULL_HOUSE, _3_OF_A_KIND, JACKS_OR_BETTER, _4_ACES, _4_ACES_WITH_ANY_2d3d4, _4_2sd3sd4sd_Wg_ACEd2d3d4},
     _4_ACES_WITH_ANY_2d3d4, 40'000},
    {"four aces with a king", kDoubleDouble, "As Ah Ac Ad Ks", {FULL_HOUSE, _3_OF_A_KIND, JACKS_OR_BETTER, _4_ACES},
     _4_ACES, 16'000},
    {"four kings", kDoubleDouble, "Ks Kh Kc Kd 3s", {FULL_HOUSE, _3_OF_A_KIND, JACKS_OR_BETTER, _4_5s_THRU_KINGS},
     _4_5s_THRU_KINGS, 5'000},
    {"aces and faces: four queens", LevelScene::ACESandFACES_POKER, "Qs Qh Qc Qd 3s",
     {FULL_HOUSE, _3_OF_A_KIND, JACKS_OR_BETTER, _4_JsdQsdKs}, _4_JsdQsdKs, 4'000},
    {"aces and faces: four tens", LevelScene::ACESandFACES_POKER, "Ts Th Tc Td 3s",
     {FULL_HOUSE, _3_OF_A_KIND, _4_2s_THRU_10s}, _4_2s_THRU_10s, 2'500},
};

class EvaluatorCases : public ::testing::TestWithParam<Case> {};

TEST_P(EvaluatorCases, ListsAndPricesEveryWinAndPicksTheBest) {
    const Case& c = GetParam();
    const poker::Evaluator rules = RulesOf(c.game);
    // One list of wins serves both checks, so the best is chosen from exactly the hands compared
    // below.
    const poker::HandWins wins = rules.Wins(HandFrom(c.hand), {.level = c.level, .coinsPerCredit = c.bet});

    EXPECT_EQ(Names(wins), Names(c.listWins));
    const poker::HandWin best = rules.Best(wins);
    // Compared by name, so a failure shows which hand was picked instead of a number.
    EXPECT_EQ(EnumName(best.type), EnumName(c.best));
    EXPECT_EQ(best.coins, c.bestCoins);
}

// Googletest allows no spaces in a parameter's name, so the labels pass through CaseNames; they
// must also stay distinct, as duplicate test names are rejected.
INSTANTIATE_TEST_SUITE_P(Hands, EvaluatorCases, ::testing::ValuesIn(kCases), CaseNames<Case>(&Case::what));

TEST(Evaluator, ChainFollowsWinTypeOrderNotRowOrder) {
    namespace r = poker::rules;
    // CheckRoyalFlush stands ninth because in this table it serves ROYAL_FLUSH_Wg_DEUCE, which
    // comes after _4_DEUCES in WinType. The cases above show the same order: four deuces with an
    // ace list _4_DEUCES, then the wild royal, then five of a kind.
    const LevelDelegate expected{&r::CheckStraightFlush,      &r::Check4OfAKind, &r::CheckFullHouse,
                                 &r::CheckFlush,              &r::CheckStraight, &r::Check3OfAKind,
                                 &r::CheckRoyalFlushNoDeuces, &r::Check4_Deuces, &r::CheckRoyalFlush,
                                 &r::Check5OfAKind};
    EXPECT_EQ(poker::RuleChainFor(TableOf(kDeuces).rows), expected);
}

TEST(Evaluator, AnEmptyTablePaysNothing) {
    const poker::Evaluator rules(WinPayMap{}, CardType::None);
    // Rules come only from rows, so without rows nothing is checked and even a natural royal wins
    // nothing.
    EXPECT_TRUE(poker::RuleChainFor(rules.Rows()).empty());
    const poker::HandWins wins = rules.Wins(HandFrom("Ts Js Qs Ks As"), {});
    EXPECT_TRUE(wins.empty());
    // With no wins to choose from, Best returns a default HandWin instead of failing.
    EXPECT_EQ(rules.Best(wins), poker::HandWin{});
}

// Found hands the table does not pay are never priced; a bet level out of 1-5 pays from the nearest column.
TEST(Evaluator, PricesOnlyPaidRowsAtTheNearestColumn) {
    const WinPayMap rows = TableOf(kJacks).rows;
    const WinType found[] = {_5_ACES, ROYAL_FLUSH};
    // _5_ACES has no row in the jacks table and drops out. Level 9 uses the fifth column, so the
    // royal pays 4000 * 3 = 12,000.
    EXPECT_EQ(poker::PriceWins(found, rows, {.level = 9, .coinsPerCredit = 3}),
              (poker::HandWins{{ROYAL_FLUSH, 4000 * 3}}));
    // Level 0 uses the first column: 250 * 3 = 750.
    EXPECT_EQ(poker::PriceWins(found, rows, {.level = 0, .coinsPerCredit = 3}),
              (poker::HandWins{{ROYAL_FLUSH, 250 * 3}}));
}

TEST(Evaluator, BestOfEqualWinsIsTheUpperRowWhateverTheirOrder) {
    const WinPayMap rows = TableOf(kDeuces).rows;  // _4_DEUCES is listed above ROYAL_FLUSH_Wg_DEUCE
    // The tied wins are given against their row order, so keeping the first highest win would
    // wrongly return the royal. The rows are needed to break the tie, which is why BestWin takes
    // them too.
    const poker::HandWins wins{{ROYAL_FLUSH_Wg_DEUCE, 200}, {_4_DEUCES, 200}, {FLUSH, 30}};
    EXPECT_EQ(poker::BestWin(wins, rows), (poker::HandWin{_4_DEUCES, 200}));
}

}  // namespace
