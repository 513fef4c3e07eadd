// Every five-card hand, in every game without a wild rank, at every bet level
// the game is played at: the evaluator's best win must be the hand's poker
// rank, worked out here from scratch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "game/poker/Deck.h"
#include "game/poker/PokerTables.h"

namespace {

using enum WinType;

// Ranks are numbered from 0 for the two up to 12 for the ace, the same scale that index % 13 gives
// over the base deck, so a ten is 8 and a jack is 9.
constexpr int kAce = 12, kKing = 11, kJack = 9, kTen = 8, kFive = 3, kFour = 2, kTwo = 0;

struct Quad {
    // The kicker is the rank of the fifth card, the one outside the four; some rows pay only for
    // certain kickers.
    int rank;
    int kicker;
};

// The rows that describe a four of a kind, each with the fours it pays.
bool RowFits(WinType row, Quad q) {
    const bool lowKicker = q.kicker >= kTwo && q.kicker <= kFour;
    switch (row) {
        case _4_OF_A_KIND: return true;
        case _4_ACES: return q.rank == kAce;
        case _4_2sd3sd4s: return q.rank >= kTwo && q.rank <= kFour;
        case _4_5s_THRU_KINGS: return q.rank >= kFive && q.rank <= kKing;
        case _4_JsdQsdKs: return q.rank >= kJack && q.rank <= kKing;
        case _4_2s_THRU_10s: return q.rank >= kTwo && q.rank <= kTen;
        case _4_ACES_WITH_ANY_2d3d4: return q.rank == kAce && q.kicker >= kTwo && q.kicker <= kFour;
        // Aces with a low kicker fit this row as well as the aces-only row above, so one hand can
        // match several rows and the choice is left to QuadRow. Four threes with an ace do not
        // fit, because an ace is 12 and not a low kicker.
        case _4_2sd3sd4sd_Wg_ACEd2d3d4: return (q.rank == kAce || (q.rank >= kTwo && q.rank <= kFour)) && lowKicker;
        default: return false;
    }
}

// The best paying row for this four; the upper row on equal pay.
WinType QuadRow(const WinPayMap& table, int level, Quad quad) {
    WinType best = NONE;
    // Starting below zero lets even a row that pays 0 be taken over no row at all.
    std::int64_t bestPay = -1;
    for (const auto& [type, pays] : table)
        if (RowFits(type, quad) && pays[level - 1] > bestPay) {
            // The strict comparison is what settles a tie. Four aces with a three at level 1 of
            // TRIPLE_DOUBLE_BONUS fit two rows at 400 and one at 160, and the first 400 row met is
            // kept.
            best = type;
            bestPay = pays[level - 1];
        }
    return best;
}

// Works from the count of each rank and from the suits alone. The pay table and level matter only
// for a four of a kind, since games split that rank into different rows.
WinType PokerRank(const WinPayMap& table, int level, const std::array<int, 5>& ranks, const std::array<int, 5>& suits) {
    std::array<int, 13> count{};
    for (int r : ranks) ++count[r];
    const bool flush = std::all_of(suits.begin(), suits.end(), [&](int s) { return s == suits[0]; });
    const int low = *std::min_element(ranks.begin(), ranks.end());
    const int high = *std::max_element(ranks.begin(), ranks.end());
    const bool distinct = std::all_of(count.begin(), count.end(), [](int c) { return c <= 1; });
    // A-2-3-4-5 spans 12 - 0 = 12 in rank numbers, so the span test cannot see it and it needs its
    // own check.
    const bool wheel = count[kAce] && count[0] && count[1] && count[2] && count[3];
    // Without the distinct test a hand such as 2 2 3 4 6 would pass, because its span is also 4.
    const bool straight = distinct && (high - low == 4 || wheel);

    int quad = -1, trips = -1, pairs = 0, pairRank = -1, single = -1;
    for (int r = 0; r < 13; ++r) {
        if (count[r] == 4) quad = r;
        if (count[r] == 3) trips = r;
        if (count[r] == 2) ++pairs, pairRank = r;
        if (count[r] == 1) single = r;
    }
    // A straight whose lowest card is a ten must run to the ace. The ace-low straight has low 0,
    // so it stays a plain straight flush.
    if (straight && flush) return low == kTen ? ROYAL_FLUSH : STRAIGHT_FLUSH;
    // With four cards of one rank only one other card is left, so single is exactly the kicker.
    if (quad >= 0) return QuadRow(table, level, {quad, single});
    if (trips >= 0 && pairs == 1) return FULL_HOUSE;
    if (flush) return FLUSH;
    if (straight) return STRAIGHT;
    if (trips >= 0) return _3_OF_A_KIND;
    if (pairs == 2) return TWO_PAIR;
    // With a single pair pairRank can only be that pair. Tens (8) fall through to NONE, jacks (9)
    // and up pay.
    if (pairs == 1 && pairRank >= kJack) return JACKS_OR_BETTER;
    return NONE;
}

class NaturalTable : public ::testing::TestWithParam<LevelScene> {};

TEST_P(NaturalTable, BestWinOfEveryHandIsItsPokerRank) {
    constexpr std::int64_t kBet = 300;
    const poker::Evaluator rules = RulesOf(GetParam());
    // PokerRank knows nothing of wild cards, so its answers would mean nothing for a game that has
    // one.
    ASSERT_EQ(rules.Wild(), CardType::None);
    const WinPayMap& pays = rules.Rows();

    // The test relies on the deck's order, suit by suit and from two to ace within a suit: ranks
    // and suits are taken from the index, not read from the cards.
    const std::vector<CardPtr> deck = poker::BaseDeck();

    // The single-hand games are played at all five bet levels, the others at level 1.
    const int levels = GetParam() <= LevelScene::DEUCES_WILD ? 5 : 1;
    for (int level = 1; level <= levels; ++level) {
        long hands = 0, wrong = 0;
        std::array<CardPtr, 5> hand;
        poker::Hand cards;
        std::array<int, 5> index{};
        // Each index starts one past the previous, so a set of five cards comes up once and in one
        // order only. The upper bounds leave room for the cards still to be picked.
        for (index[0] = 0; index[0] < 48; ++index[0])
            for (index[1] = index[0] + 1; index[1] < 49; ++index[1])
                for (index[2] = index[1] + 1; index[2] < 50; ++index[2])
                    for (index[3] = index[2] + 1; index[3] < 51; ++index[3])
                        for (index[4] = index[3] + 1; index[4] < 52; ++index[4]) {
                            std::array<int, 5> ranks, suits;
                            for (int k = 0; k < 5; ++k) {
                                hand[k] = deck[index[k]];
                                cards[k] = hand[k]->AsCard();
                                ranks[k] = index[k] % 13;
                                suits[k] = index[k] / 13;
                            }
                            const poker::HandWin best = rules.Best(rules.Wins(cards, {level, kBet}));
                            const WinType expected = PokerRank(pays, level, ranks, suits);
                            // Pay rows are indexed from 0 while levels start at 1. A row paying 2
                            // at the level gives 2 * 300 = 600 coins.
                            const std::int64_t coins = expected == NONE ? 0 : (*pays.Find(expected))[level - 1] * kBet;
                            ++hands;
                            if (best.type == expected && best.coins == coins) continue;
                            // Only the first five mismatches of a level are spelled out, so a
                            // broken rule does not flood the log; the rest are still counted.
                            if (++wrong <= 5) {
                                std::string text;
                                for (const CardPtr& c : hand)
                                    text += c->cardName + "/" + std::to_string(c->cardTypeOf4) + " ";
                                ADD_FAILURE()
                                    << "level " << level << ": " << text << "gave " << EnumName(best.type) << " "
                                    << best.coins << ", expected " << EnumName(expected) << " " << coins;
                            }
                        }
        // Proves the loops themselves: 52 choose 5 is 2,598,960, so a skipped or repeated hand
        // shows here even when no win is wrong.
        EXPECT_EQ(hands, 2'598'960);
        EXPECT_EQ(wrong, 0) << "at bet level " << level;
    }
}

using L = LevelScene;
const LevelScene kNaturalGames[] = {
    L::JACKS_OR_BETTER,
    L::BONUS_POKER,
    L::BONUS_POKER_DELUXE,
    L::DOUBLE_BONUS_POKER,
    L::WHITE_HOT_ACES,
    L::ACESandFACES_POKER,
    L::DOUBLE_DOUBLE_BONUS,
    L::TRIPLE_DOUBLE_BONUS,
    L::ALL_AMERICAN,
    L::MULTIPLAY_JACKES_OR_BETTER,
    L::MULTIPLAY_DOUBLE_DOUBLE_BONUS,
    L::MULTIPLAY_BONUS_POKER,
    L::MULTIPLAY_DOUBLE_BONUS,
    L::MULTIPLAY_SUPER_ACES_BONUS,
    L::MULTIPLAY_SUPER_DOUBLE_BONUS,
    L::MULTIPLAY_TRIPLE_DOUBLE_BONUS,
    L::MULTISTRIKE_JACKES_OR_BETTER,
    L::MULTISTRIKE_BONUS_POKER,
    L::MULTISTRIKE_DOUBLE_BONUS,
    L::MULTISTRIKE_DOUBLE_DOUBLE_BONUS,
    L::MULTISTRIKE_TRIPLE_DOUBLE_BONUS,
    L::MULTISTRIKE_BONUS_POKER_DELUXE,
};

INSTANTIATE_TEST_SUITE_P(Games, NaturalTable, ::testing::ValuesIn(kNaturalGames),
                         CaseNames<LevelScene>([](LevelScene game) { return EnumName(game); }));

}  // namespace
