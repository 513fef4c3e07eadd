#pragma once
#include <array>
#include <functional>
#include <optional>

#include "game/poker/CardData.h"
#include "game/poker/Chance.h"
#include "game/poker/Deck.h"
#include "game/poker/Hands.h"

namespace poker {

// The developer's test tool: ranks forced into the five places, all in suit 1
// or each in a suit at random. Its cards come from no deck.
struct ForcedRanks {
    std::array<CardType, kHandSize> ranks{};
    bool flush = false;

    Hand HandOf(Chance& chance) const;
};

// How a mode takes a card from its deck: a wild card that comes up is set
// aside, with chance 1 in wildRedrawOdds, for one more pick.
struct CardRule {
    CardType wild = CardType::None;
    int wildRedrawOdds = 0;  // 0: wild cards stay
    // Told each time a wild card is set aside.
    std::function<void()> onSetAside;

    bool IsWild(Card card) const { return wild != CardType::None && card.rank == wild; }
    // Whether this wild card is set aside; draws the chance only for a wild card.
    bool SetsAside(Card card, Chance& chance) const;
};

// Deals and draws one hand from a round's deck by the mode's rule, or the
// test tool's hand in its place when it is set.
class Dealer {
public:
    // The deck must hold the ten cards a hand can take.
    Dealer(Deck& deck, Chance& chance, CardRule rule, std::optional<ForcedRanks> forced = std::nullopt)
        : deck_(deck), chance_(chance), rule_(std::move(rule)), forced_(std::move(forced)) {}

    // Five cards from the deck in turn, each told to afterCard with its place
    // before the next is taken.
    Hand Deal(const std::function<void(int)>& afterCard = {});
    // The dealt hand with each card not held replaced from the deck, in turn.
    Hand Draw(const Hand& dealt, const Holds& held);
    // One card by the mode's rule.
    Card Take();

private:
    void Force(Hand& hand);

    Deck& deck_;
    Chance& chance_;
    CardRule rule_;
    std::optional<ForcedRanks> forced_;
};

}  // namespace poker
