// Exact returns of published pay tables, hold values of hands whose best play
// is well known, and the analyzer's read of the machine's own tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/poker/PokerTables.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace {

using enum WinType;

// A table of one pay level, as such tables are published: credits per credit bet.
WinPayMap OneLevel(std::initializer_list<std::pair<WinType, std::int64_t>> rows) {
    // Only the first of the five pay slots is filled and the others stay 0, so tables built here
    // are meant to be asked about level 1 only.
    WinPayMap table;
    for (const auto& [type, pays] : rows) table.Set(type, {pays, 0, 0, 0, 0});
    return table;
}

// The evaluator running a table built here, as the machine would load it.
class CustomTable {
public:
    CustomTable(const WinPayMap& rows, CardType wild) : rules_(rows, wild, 1), analyzer_(rules_) {}
    const StrategyAnalyzer& analyzer() const { return analyzer_; }

private:
    EvaluatorRules rules_;
    StrategyAnalyzer analyzer_;
};

// The return is a fraction of the bet, so a figure above 1, such as 1.001725, favours the player.
// A wild rank of None means a natural game.
struct PublishedReturn {
    const char* name;
    WinPayMap rows;
    CardType wild;
    double perfectPlay;
};

// Later tests pick tables by position, [0] for 9/6 Jacks or Better and [4] for Deuces Wild, so new
// entries belong at the end.
const PublishedReturn kPublished[] = {
    {"JacksOrBetter9_6",
     OneLevel({{ROYAL_FLUSH, 800}, {STRAIGHT_FLUSH, 50}, {_4_OF_A_KIND, 25}, {FULL_HOUSE, 9}, {FLUSH, 6},
               {STRAIGHT, 4}, {_3_OF_A_KIND, 3}, {TWO_PAIR, 2}, {JACKS_OR_BETTER, 1}}),
     CardType::None, 0.99543904},
    {"JacksOrBetter8_5",
     OneLevel({{ROYAL_FLUSH, 800}, {STRAIGHT_FLUSH, 50}, {_4_OF_A_KIND, 25}, {FULL_HOUSE, 8}, {FLUSH, 5},
               {STRAIGHT, 4}, {_3_OF_A_KIND, 3}, {TWO_PAIR, 2}, {JACKS_OR_BETTER, 1}}),
     CardType::None, 0.972984},
    {"BonusPoker8_5",
     OneLevel({{ROYAL_FLUSH, 800}, {STRAIGHT_FLUSH, 50}, {_4_ACES, 80}, {_4_2sd3sd4s, 40}, {_4_5s_THRU_KINGS, 25},
               {FULL_HOUSE, 8}, {FLUSH, 5}, {STRAIGHT, 4}, {_3_OF_A_KIND, 3}, {TWO_PAIR, 2}, {JACKS_OR_BETTER, 1}}),
     CardType::None, 0.991660},
    {"DoubleBonus10_7",
     OneLevel({{ROYAL_FLUSH, 800}, {STRAIGHT_FLUSH, 50}, {_4_ACES, 160}, {_4_2sd3sd4s, 80}, {_4_5s_THRU_KINGS, 50},
               {FULL_HOUSE, 10}, {FLUSH, 7}, {STRAIGHT, 5}, {_3_OF_A_KIND, 3}, {TWO_PAIR, 1}, {JACKS_OR_BETTER, 1}}),
     CardType::None, 1.001725},
    {"FullPayDeucesWild",
     OneLevel({{ROYAL_FLUSH_NO_DEUCES, 800}, {_4_DEUCES, 200}, {ROYAL_FLUSH_Wg_DEUCE, 25}, {_5_Of_A_KIND, 15},
               {STRAIGHT_FLUSH, 9}, {_4_OF_A_KIND, 5}, {FULL_HOUSE, 3}, {FLUSH, 2}, {STRAIGHT, 2}, {_3_OF_A_KIND, 1}}),
     CardType::_2, 1.00761850},
};

// GoogleTest finds this through the type's namespace and prints the table's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const PublishedReturn& table, std::ostream* out) { *out << table.name; }

class PublishedTable : public ::testing::TestWithParam<PublishedReturn> {};

TEST_P(PublishedTable, PerfectPlayReturnsThePublishedFigure) {
    const CustomTable table(GetParam().rows, GetParam().wild);
    const PerfectPlay play = table.analyzer().Solve(1);
    EXPECT_NEAR(play.returnRate, GetParam().perfectPlay, 0.00001);

    // Every final hand falls in exactly one paying row or in none, so the probabilities must add
    // up to 1. The rows' contributions must likewise add up to the whole return, which catches a
    // row that is lost or counted twice.
    double probabilities = play.noneProbability;
    double contributions = 0;
    for (const RowOdds& row : play.rows) {
        probabilities += row.probability;
        contributions += row.contribution;
    }
    EXPECT_NEAR(probabilities, 1.0, 1e-9);
    EXPECT_NEAR(contributions, play.returnRate, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tables, PublishedTable, ::testing::ValuesIn(kPublished),
                         [](const auto& info) { return std::string(info.param.name); });

FiveCodes Codes(const std::string& hand) {
    FiveCodes codes{};
    const poker::Hand cards = HandFrom(hand);
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = MakeCardCode(cards[i].rank, cards[i].suit);
    return codes;
}

// The mask has one digit per card, in the order of the hand text, and 1 means held: 11000 keeps
// the first two cards.
struct KnownHold {
    const char* hand;
    const char* bestHold;
    double bestValue;  // 0: not checked
};

// 9/6 Jacks or Better.
const KnownHold kJacksHolds[] = {
    {"Js Jh 4s 7s 9s", "11000", 1.53654024},  // a high pair beats four to a flush
    {"Ts Js Qs Ks 9h", "11110", 0},           // four to a royal beats the made straight
    {"Ah Kh Qh Jh 3c", "11110", 0},           // four to a royal
    {"Ah Kh Qh Jh Th", "11111", 800},         // the royal itself
    {"3c 7d 9h Jc 5s", "00010", 0},           // a lone jack
    {"2c 4d 7h 9s 8c", "00000", 0},           // nothing worth keeping: draw five
};

TEST(StrategyAnalyzer, WellKnownHandsHoldAsStrategyTablesSay) {
    const CustomTable table(kPublished[0].rows, CardType::None);
    for (const KnownHold& known : kJacksHolds) {
        const std::vector<HoldValue> holds = table.analyzer().HoldValues(Codes(known.hand), 1);
        // Each of the five cards is either held or not, which makes 2 to the 5th choices, holding
        // none and holding all included.
        ASSERT_EQ(holds.size(), 32u);
        EXPECT_EQ(holds.front().MaskText(), known.bestHold) << known.hand;
        if (known.bestValue > 0) {
            EXPECT_NEAR(holds.front().ev, known.bestValue, 1e-8) << known.hand;
        }
        // The list must run from best to worst; equal neighbours are allowed.
        for (std::size_t i = 1; i < holds.size(); ++i) EXPECT_GE(holds[i - 1].ev, holds[i].ev) << known.hand;
    }
}

TEST(StrategyAnalyzer, HoldValuesFollowTheCardsWhereverTheyAreDealt) {
    const CustomTable table(kPublished[0].rows, CardType::None);
    // These are the five cards of the first known hand in another order. The jacks are now third
    // and fifth, so the mask changes while the value stays the same.
    const auto holds = table.analyzer().HoldValues(Codes("9s 4s Jh 7s Js"), 1);
    EXPECT_EQ(holds.front().MaskText(), "00101");
    EXPECT_NEAR(holds.front().ev, 1.53654024, 1e-8);
}

TEST(StrategyAnalyzer, DeucesAreKeptAndAWildRoyalIsStoodOn) {
    const CustomTable table(kPublished[4].rows, CardType::_2);
    // Four deuces pay 200 whatever the fifth card is, so keeping or dropping the seven is worth
    // the same, and the tie goes to the earlier mask, 11110.
    EXPECT_EQ(table.analyzer().HoldValues(Codes("2c 2d 2h 2s 7c"), 1).front().MaskText(), "11110");
    // The wild royal pays a sure 25. Dropping the deuce gives one card in 47 that pays 800, about
    // 17 on average, and the smaller wins bring that only to about 19.
    EXPECT_EQ(table.analyzer().HoldValues(Codes("2c Ts Js Qs Ks"), 1).front().MaskText(), "11111");
    EXPECT_EQ(table.analyzer().HoldValues(Codes("2c 5d 8h Js 3c"), 1).front().MaskText(), "10000");
}

TEST(StrategyAnalyzer, EqualHoldsAreListedInMaskOrder) {
    const CustomTable table(kPublished[0].rows, CardType::None);
    // Each of the three low spades adds the same to the jacks: three equal holds.
    const auto holds = table.analyzer().HoldValues(Codes("Js Jh 4s 7s 9s"), 1);
    // Place 0 is the pair alone, and the tied holds follow in rising order of their masks. Their
    // values are compared exactly, so a tiny rounding difference between them would break both the
    // tie and this order.
    EXPECT_EQ(holds[1].MaskText(), "11001");
    EXPECT_EQ(holds[2].MaskText(), "11010");
    EXPECT_EQ(holds[3].MaskText(), "11100");
    EXPECT_EQ(holds[1].ev, holds[3].ev);
}

// A view that rewrites its loaded table (the multi modes' coin columns) does not reach rules already built.
TEST(StrategyAnalyzer, RulesKeepTheTableTheyWereBuiltFrom) {
    GameTable table = TableOf(LevelScene::JACKS_OR_BETTER);
    const EvaluatorRules rules(table.rows, table.wild, 5);
    for (auto& [type, pays] : table.rows) pays[4] = 0;
    const StrategyAnalyzer analyzer(rules);
    // The machine's own table at level 5 is 9/6 with a 4000-credit royal.
    EXPECT_NEAR(analyzer.Solve(5).returnRate, 0.99543904, 0.00001);
}

}  // namespace
