/*
 * Checks the order in which BaseDeck builds its cards and the conversion of dealt card pointers
 * into a poker::Hand. The order matters because a card's index alone tells its suit and rank.
 * HandOf reports through its return value whether the hand could be filled.
 */
#include "game/poker/Deck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

TEST(Deck, BaseDeckHoldsEveryCardSuitBySuit) {
    const std::vector<CardPtr> deck = poker::BaseDeck();
    ASSERT_EQ(deck.size(), 52u);
    std::set<std::pair<CardType, int>> distinct;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // Index 14, for example, is suit 14 / 13 = 1 and rank 14 % 13 = 1, the 3.
        EXPECT_EQ(deck[i]->cardTypeOf4, static_cast<int>(i / 13));
        EXPECT_EQ(deck[i]->cardType, static_cast<CardType>(i % 13));
        distinct.insert({deck[i]->cardType, deck[i]->cardTypeOf4});
    }
    EXPECT_EQ(distinct.size(), 52u);
    std::string names;
    for (std::size_t i = 0; i < 13; ++i) names += deck[i]->cardName + " ";
    EXPECT_EQ(names, "2 3 4 5 6 7 8 9 10 J Q K A ");
}

TEST(Deck, OneRunOfRanksPerSuit) {
    EXPECT_TRUE(poker::BaseDeck(0).empty());
    const std::vector<CardPtr> two = poker::BaseDeck(2);
    ASSERT_EQ(two.size(), 26u);
    EXPECT_EQ(two.back()->cardType, CardType::_A);
    EXPECT_EQ(two.back()->cardTypeOf4, 1);
}

TEST(Deck, HandOfNeedsFiveDealtCards) {
    const std::vector<CardPtr> deck = poker::BaseDeck();
    poker::Hand hand;
    ASSERT_TRUE(poker::HandOf(std::span(deck).first(5), hand));
    // The first five cards are the 2 to the 6 of suit 0, so the last place holds the 6.
    EXPECT_EQ(hand[4].rank, CardType::_6);
    EXPECT_EQ(hand[4].suit, 0);
    EXPECT_FALSE(poker::HandOf(std::span(deck).first(4), hand));
    std::vector<CardPtr> notDealt(deck.begin(), deck.begin() + 5);
    notDealt[1] = nullptr;
    EXPECT_FALSE(poker::HandOf(notDealt, hand));
}

}  // namespace
