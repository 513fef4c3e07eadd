#include "game/poker/MultiHandDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "PokerFakes.h"

namespace {

using poker::Card;
using poker::Deck;
using poker::MultiHandDraw;
using C = CardType;

struct OrderCase {
    const char* name;
    int hands, columns;
    std::size_t slots;
    std::vector<std::size_t> order;
};

class ExtraDrawOrder : public ::testing::TestWithParam<OrderCase> {};

// Bottom row first, left to right; a row stops at the first slot past the hands in play.
TEST_P(ExtraDrawOrder, FollowsTheGridFromTheBottomRow) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(MultiHandDraw::DrawOrder(c.hands, c.columns, c.slots), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ExtraDrawOrder,
    ::testing::Values(OrderCase{"FiveHandsInTwoColumns", 5, 2, 24, {2, 3, 0, 1}},
                      OrderCase{"TenHandsInThreeColumns", 10, 3, 24, {6, 7, 8, 3, 4, 5, 0, 1, 2}},
                      OrderCase{"TwentyFiveHandsInFiveColumns", 25, 5, 24,
                                {20, 21, 22, 23, 15, 16, 17, 18, 19, 10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4}},
                      OrderCase{"MoreHandsThanTheSceneHolds", 25, 5, 7, {5, 6, 0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded fills: every extra hand keeps the held cards where they were dealt
// and never holds a card twice, though two hands may share one.
TEST(MultiHandDraw, ExtraHandsKeepTheHeldCardsAndNeverRepeatOne) {
    SeededChance chance(9);
    FakeJudge judge;
    const Deck deck(FullDeck());
    MultiHandDraw draw(deck, chance, {}, judge);
    const poker::Hand dealt = HandOf("Js Jh 4s 7c 9d");
    const poker::Holds held{true, true, false, false, false};
    const std::vector<poker::Hand> hands = draw.FillExtraHands(dealt, held, MultiHandDraw::DrawOrder(25, 5, 24), 24);
    ASSERT_EQ(hands.size(), 24u);
    std::vector<Card> fills;
    for (const poker::Hand& hand : hands) {
        EXPECT_EQ(hand[0], dealt[0]);
        EXPECT_EQ(hand[1], dealt[1]);
        EXPECT_FALSE(poker::HasRepeat(hand)) << HandText::Of(hand);
        fills.insert(fills.end(), hand.begin() + 2, hand.end());
    }
    EXPECT_TRUE(poker::HasRepeat(fills));  // 72 cards of any rank and suit: some come twice
}

// A first fill that wins is filled again when the coin says 1; the second fill stands.
TEST(MultiHandDraw, AWinningFirstFillIsFilledOnceMoreOnEvenOdds) {
    for (int coin : {0, 1}) {
        ScriptedChance chance;
        // rank, suit for the three free places; then the coin; then a second fill.
        chance.ints = {12, 0, 11, 0, 10, 0, coin};
        if (coin == 1) chance.ints.insert(chance.ints.end(), {0, 1, 1, 1, 2, 1});
        FakeJudge judge;
        judge.pays = [](const poker::Hand&) { return poker::HandWin{WinType::JACKS_OR_BETTER, 100}; };
        const Deck deck(FullDeck());
        const poker::Hand hand = MultiHandDraw(deck, chance, {}, judge)
                                     .FillExtraHand(HandOf("Js Jh 4s 7c 9d"), {true, true, false, false, false});
        EXPECT_EQ(HandText::Of(hand), coin == 1 ? "Js Jh 2h 3h 4h" : "Js Jh As Ks Qs");
        EXPECT_EQ(judge.asked, 1);
        EXPECT_TRUE(chance.ints.empty());
    }
}

// A card the hand already holds is drawn again, not doubled.
TEST(MultiHandDraw, ACardTheHandHoldsIsDrawnAgain) {
    ScriptedChance chance;
    chance.ints = {9, 0, /*again*/ 9, 2, 0, 0, 1, 0};
    FakeJudge judge;
    const Deck deck(FullDeck());
    const poker::Hand hand =
        MultiHandDraw(deck, chance, {}, judge).FillExtraHand(HandOf("Js Jh 4s 7c 9d"), {true, true, false, false, false});
    EXPECT_EQ(HandText::Of(hand), "Js Jh Jc 2s 3s");
    EXPECT_TRUE(chance.ints.empty());
}

// A wild card set aside brings a card of the main hand's deck, which stays there.
TEST(MultiHandDraw, AWildExtraCardSetAsideBringsACardOfTheDeckLeftInIt) {
    ScriptedChance chance;
    chance.ints = {0, 3, /*odds*/ 1, /*deck index*/ 1};
    int told = 0;
    FakeJudge judge;
    const Deck deck({{C::_5, 0}, {C::_K, 2}});
    MultiHandDraw draw(deck, chance, {C::_2, MultiHandDraw::kWildRedrawOdds, [&] { ++told; }}, judge);
    EXPECT_EQ(draw.ExtraCard(), (Card{C::_K, 2}));
    EXPECT_EQ(deck.size(), 2u);
    EXPECT_EQ(told, 1);
    chance.ints = {0, 3, /*odds*/ 0};
    EXPECT_EQ(draw.ExtraCard(), (Card{C::_2, 3}));
}

TEST(MultiHandDraw, TheRoundPaysEveryHandAddedUpAndStopsAtTheTop) {
    FakeJudge judge;
    judge.pays = [](const poker::Hand& hand) {
        if (hand[0].rank == C::_A) return poker::HandWin{WinType::FULL_HOUSE, std::numeric_limits<std::int64_t>::max() / 2 + 1};
        if (hand[0].rank == C::_J) return poker::HandWin{WinType::JACKS_OR_BETTER, 100};
        return poker::HandWin{};
    };
    const std::vector<poker::Hand> extra{HandOf("Js Jh 4s 7c 9d"), HandOf("2s 3h 4s 7c 9d"), HandOf("Jd Jc 4s 7c 9d")};
    EXPECT_EQ(MultiHandDraw::RoundWin(HandOf("Jc Jd 5s 7c 9d"), extra, judge), 300);
    EXPECT_EQ(MultiHandDraw::RoundWin(HandOf("2c 5d 5s 7c 9d"), {}, judge), 0);
    const std::vector<poker::Hand> rich{HandOf("As Ah Ac Kc Kd")};
    EXPECT_EQ(MultiHandDraw::RoundWin(HandOf("Ad Ah Ac Kc Kd"), rich, judge), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
