#include "game/poker/Dealer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PokerFakes.h"

namespace {

using poker::Card;
using poker::CardRule;
using poker::Dealer;
using poker::Deck;
using C = CardType;

bool InDeck(const Deck& deck, Card card) {
    return std::find(deck.cards().begin(), deck.cards().end(), card) != deck.cards().end();
}

// Seeded rounds: the draw never brings back a card of the deal, held or thrown away,
// the held places keep their cards, and every card dealt leaves the deck.
TEST(Dealer, ARoundNeverShowsACardTwiceAndKeepsWhatIsHeld) {
    SeededChance chance(5);
    for (int round = 0; round < 300; ++round) {
        Deck deck(FullDeck());
        Dealer dealer(deck, chance, {});
        const poker::Hand dealt = dealer.Deal();
        const poker::Holds held{round % 2 == 0, false, round % 3 == 0, false, true};
        const poker::Hand drawn = dealer.Draw(dealt, held);
        EXPECT_EQ(deck.size(), 52u - 5u - 2u - (held[0] ? 0u : 1u) - (held[2] ? 0u : 1u));
        std::vector<Card> seen(dealt.begin(), dealt.end());
        for (std::size_t p = 0; p < drawn.size(); ++p) {
            if (held[p]) {
                EXPECT_EQ(drawn[p], dealt[p]);
                continue;
            }
            seen.push_back(drawn[p]);
        }
        EXPECT_FALSE(poker::HasRepeat(seen)) << HandText::Of(seen);
        for (Card card : seen) EXPECT_FALSE(InDeck(deck, card)) << HandText::CardName(card);
    }
}

// A pick is an index into what is left of the deck, in the deck's own order.
TEST(Dealer, PicksByIndexIntoWhatIsLeft) {
    ScriptedChance chance;
    chance.ints = {0, 0, 49, 0, 0};
    Deck deck(FullDeck());
    const poker::Hand dealt = Dealer(deck, chance, {}).Deal();
    EXPECT_EQ(HandText::Of(dealt), "2s 3s Ad 4s 5s");
    EXPECT_TRUE(chance.ints.empty());
}

struct SetAsideCase {
    const char* name;
    Card first;      // the card the first pick finds
    int oddsDraw;    // the draw against the odds; -1 when none may be drawn
    bool setAside;
};

class WildSetAside : public ::testing::TestWithParam<SetAsideCase> {};

// Only a wild card draws against the odds, and only a 1 sets it aside for one more pick.
TEST_P(WildSetAside, OneMorePickOnlyWhenTheOddsSaySo) {
    const SetAsideCase& c = GetParam();
    Deck deck({c.first, {C::_9, 3}});
    ScriptedChance chance;
    chance.ints = {0};
    if (c.oddsDraw >= 0) chance.ints.push_back(c.oddsDraw);
    if (c.setAside) chance.ints.push_back(1);
    int told = 0;
    const CardRule rule{C::_2, 3, [&] { ++told; }};
    const Card taken = Dealer(deck, chance, rule).Take();
    EXPECT_EQ(taken, c.setAside ? (Card{C::_9, 3}) : c.first);
    EXPECT_EQ(told, c.setAside ? 1 : 0);
    EXPECT_TRUE(chance.ints.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WildSetAside,
    ::testing::Values(SetAsideCase{"WildAndTheOddsHit", {C::_2, 1}, 1, true},
                      SetAsideCase{"WildAndTheOddsMiss", {C::_2, 1}, 2, false},
                      SetAsideCase{"NotWild", {C::_5, 1}, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Dealer, NoWildRankMeansNoSetAside) {
    Deck deck({{C::_2, 0}});
    ScriptedChance chance;
    chance.ints = {0};
    EXPECT_EQ(Dealer(deck, chance, CardRule{CardType::None, 3, {}}).Take(), (Card{C::_2, 0}));
    EXPECT_TRUE(chance.ints.empty());
}

// The test tool's hand replaces the deck's, even a held card, after the deck's picks.
TEST(Dealer, ForcedRanksReplaceTheDealAndTheDraw) {
    Deck deck(FullDeck());
    ScriptedChance chance;
    chance.ints = {0, 0, 0, 0, 0, /*suits*/ 0, 1, 2, 3, 0};
    const poker::ForcedRanks forced{{C::_A, C::_A, C::_A, C::_K, C::_K}, false};
    Dealer dealer(deck, chance, {}, forced);
    EXPECT_EQ(HandText::Of(dealer.Deal()), "As Ah Ac Kd Ks");
    EXPECT_EQ(deck.size(), 47u);  // the deck's picks were still taken

    chance.ints = {0, 0};  // the two cards not held
    const poker::ForcedRanks flush{{C::_10, C::_J, C::_Q, C::_K, C::_A}, true};
    Dealer flushing(deck, chance, {}, flush);
    EXPECT_EQ(HandText::Of(flushing.Draw(HandOf("As Ah Ac Kd Ks"), {true, true, true, false, false})), "Th Jh Qh Kh Ah");
    EXPECT_TRUE(chance.ints.empty());
}

TEST(Deck, TakesNothingFromAnEmptyDeckAndRemovesCardsWhereverTheyAre) {
    ScriptedChance chance;
    Deck empty;
    EXPECT_FALSE(empty.Take(chance));
    EXPECT_FALSE(empty.Peek(chance));
    Deck deck(FullDeck());
    deck.Remove(HandOf("As 2s Kd 7h 7h"));
    EXPECT_EQ(deck.size(), 48u);
    EXPECT_FALSE(InDeck(deck, {C::_K, 3}));
    EXPECT_EQ(deck.cards().front(), (Card{C::_3, 0}));
}

}  // namespace
