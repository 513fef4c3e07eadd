#include "game/poker/Deck.h"

namespace poker {

std::vector<CardPtr> BaseDeck(int suitCount) {
    std::vector<CardPtr> deck;
    for (int suit = 0; suit < suitCount; ++suit)
        for (int rank = static_cast<int>(CardType::_2); rank <= static_cast<int>(CardType::_A); ++rank)
            deck.push_back(std::make_shared<const CardData>(static_cast<CardType>(rank), suit));
    return deck;
}

}  // namespace poker
