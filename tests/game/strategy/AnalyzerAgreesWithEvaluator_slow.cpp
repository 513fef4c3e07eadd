// Every five-card hand, dealt in a shuffled order, is priced by the analyzer
// exactly as the evaluator prices it, in a natural game with kicker rows and
// in both wild games.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/poker/PokerTables.h"
#include "game/strategy/EvaluatorRules.h"
#include "game/strategy/StrategyAnalyzer.h"

namespace {

// Each code stays below the next, so every set of five different cards is visited exactly once, in
// ascending order: 52 choose 5, or 2,598,960 hands.
template <class Visit>
void ForEachHand(Visit&& visit) {
    for (int c4 = 4; c4 < kDeckSize; ++c4)
        for (int c3 = 3; c3 < c4; ++c3)
            for (int c2 = 2; c2 < c3; ++c2)
                for (int c1 = 1; c1 < c2; ++c1)
                    for (int c0 = 0; c0 < c1; ++c0)
                        visit(FiveCodes{static_cast<CardCode>(c0), static_cast<CardCode>(c1), static_cast<CardCode>(c2),
                                        static_cast<CardCode>(c3), static_cast<CardCode>(c4)});
}

class AnalyzerAgrees : public ::testing::TestWithParam<LevelScene> {};

TEST_P(AnalyzerAgrees, OnEveryHandOfTheDeck) {
    constexpr int kLevel = 1;
    const poker::Evaluator machine = RulesOf(GetParam());
    // The rules take their rows and wild rank from the evaluator itself, so a mismatch can only
    // come from how a hand is read, not from two different pay tables.
    const EvaluatorRules rules(machine.Rows(), machine.Wild(), 1);
    const StrategyAnalyzer analyzer(rules);

    // The cards are made once, indexed by card code, and shared by all hands; making them inside
    // the loop would repeat the work millions of times.
    std::vector<CardPtr> deck(kDeckSize);
    for (int code = 0; code < kDeckSize; ++code)
        deck[code] = std::make_shared<const CardData>(RankOf(static_cast<CardCode>(code)), SuitOf(static_cast<CardCode>(code)));
    // The fixed seed gives the same sequence of random numbers on each run, so a failure can be
    // reproduced.
    std::mt19937 random(14);
    long hands = 0, wrong = 0;
    ForEachHand([&](const FiveCodes& sorted) {
        ++hands;
        FiveCodes dealt = sorted;
        // ForEachHand gives sorted hands only. Shuffling them also shows that neither side depends
        // on the order of the cards.
        std::shuffle(dealt.begin(), dealt.end(), random);
        std::array<CardPtr, kHandSize> cards;
        poker::Hand hand;
        for (int i = 0; i < kHandSize; ++i) {
            cards[i] = deck[dealt[i]];
            hand[i] = cards[i]->AsCard();
        }
        const WinType paid = machine.Best(machine.Wins(hand, {.level = kLevel})).type;
        // The count goes up only on a mismatch, because the right side of && is skipped otherwise.
        // Every mismatch is counted, but only the first five are printed.
        if (paid != analyzer.FinalWin(dealt, kLevel) && ++wrong <= 5) {
            std::string text;
            for (const CardPtr& card : cards) text += card->cardName + "/" + std::to_string(card->cardTypeOf4) + " ";
            ADD_FAILURE() << text << "machine " << EnumName(paid) << ", analyzer "
                          << EnumName(analyzer.FinalWin(dealt, kLevel));
        }
    });
    // Guards the enumeration itself: a loop that skipped hands could otherwise pass with no
    // mismatches.
    EXPECT_EQ(hands, 2'598'960);
    EXPECT_EQ(wrong, 0);
}

// The extra hands of the multi-hand machine draw with replacement and may repeat a card.
TEST_P(AnalyzerAgrees, OnHandsThatRepeatACard) {
    const poker::Evaluator machine = RulesOf(GetParam());
    const EvaluatorRules rules(machine.Rows(), machine.Wild(), 1);
    const StrategyAnalyzer analyzer(rules);
    std::mt19937 random(41);
    std::uniform_int_distribution<int> anyCard(0, kDeckSize - 1);
    std::uniform_int_distribution<int> anySuit(0, kSuitCount - 1);
    for (int round = 0; round < 200'000; ++round) {
        FiveCodes hand{};
        poker::Hand cards;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            CardCode& code = hand[i];
            // Few ranks and suits, so repeats and flushes come often.
            code = round % 2 ? static_cast<CardCode>(anyCard(random))
                             : MakeCardCode(static_cast<CardType>(anyCard(random) % 3 * 4), anySuit(random) % 2);
            cards[i] = {RankOf(code), SuitOf(code)};
        }
        // Stops at the first mismatch. The printed round also tells the kind of hand: odd for the
        // whole deck, even for the small set.
        ASSERT_EQ(machine.Best(machine.Wins(cards, {})).type, analyzer.FinalWin(hand, 1)) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, AnalyzerAgrees,
                         ::testing::Values(LevelScene::DOUBLE_DOUBLE_BONUS, LevelScene::DEUCES_WILD,
                                           LevelScene::MULTIPLAY_JOKERS_WILD),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
