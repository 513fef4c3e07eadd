#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/poker/CardData.h"
#include "game/poker/Chance.h"

namespace poker {

// The base deck every deal copies: for each suit from 0, one card of each
// rank from 2 to ace, so 52 cards suit by suit with four suits.
std::vector<CardPtr> BaseDeck(int suitCount = kSuitCount);

// The cards a round deals from, in the order of the deck it was copied from:
// a pick is an index into what is left, so the same seed takes the same cards.
class Deck {
public:
    Deck() = default;
    explicit Deck(std::vector<Card> cards) : cards_(std::move(cards)) {}

    std::size_t size() const { return cards_.size(); }
    bool empty() const { return cards_.empty(); }
    const std::vector<Card>& cards() const { return cards_; }

    // A card at random, taken out of the deck; one that drawAgain turns down
    // is replaced by one more pick, whatever that brings. None from an empty deck.
    std::optional<Card> Take(Chance& chance, const std::function<bool(Card)>& drawAgain = {});
    // A card at random, left in the deck. None from an empty deck.
    std::optional<Card> Peek(Chance& chance) const;
    // Takes these cards out, wherever they are (a resumed round's dealt hand).
    void Remove(std::span<const Card> cards);

private:
    std::vector<Card> cards_;
};

}  // namespace poker
