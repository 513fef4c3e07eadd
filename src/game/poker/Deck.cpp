/*
 * Builds the base card list and picks from a round's remaining cards by random index.
 */
#include "game/poker/Deck.h"

#include <algorithm>

namespace poker {

// With four suits a card sits at suit x 13 + rank value: the 2 of suit 1 is at index 13.
std::vector<CardPtr> BaseDeck(int suitCount) {
    std::vector<CardPtr> deck;
    for (int suit = 0; suit < suitCount; ++suit)
        for (int rank = static_cast<int>(CardType::_2); rank <= static_cast<int>(CardType::_A); ++rank)
            deck.push_back(std::make_shared<const CardData>(static_cast<CardType>(rank), suit));
    return deck;
}

std::optional<Card> Deck::Take(Chance& chance, const std::function<bool(Card)>& drawAgain) {
    if (cards_.empty()) return std::nullopt;
    const int count = static_cast<int>(cards_.size());
    auto index = static_cast<std::size_t>(chance.Range(0, count));
    // The card turned down is still in the deck, so the second pick has the same range and may
    // land on it again.
    if (drawAgain && drawAgain(cards_[index])) index = static_cast<std::size_t>(chance.Range(0, count));
    const Card card = cards_[index];
    // Erasing keeps the others in order, which later index picks depend on to replay from a seed.
    cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(index));
    return card;
}

std::optional<Card> Deck::Peek(Chance& chance) const {
    if (cards_.empty()) return std::nullopt;
    return cards_[static_cast<std::size_t>(chance.Range(0, static_cast<int>(cards_.size())))];
}

void Deck::Remove(std::span<const Card> cards) {
    std::erase_if(cards_, [&](Card card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); });
}

}  // namespace poker
