/*
 * Builds a card's printed rank from its enumerator name ("_10" becomes "10") and copies five
 * shared cards into the plain hand the rules read.
 */
#include "game/poker/CardData.h"

#include <algorithm>

namespace {
std::string RankText(CardType type) {
    std::string name(EnumName(type));
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}
}  // namespace

CardData::CardData(CardType type, int typeOf4) : cardType(type), cardName(RankText(type)), cardTypeOf4(typeOf4) {}

bool poker::HandOf(std::span<const CardPtr> cards, Hand& hand) {
    if (cards.size() != hand.size()) return false;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // Places before a null card are already overwritten, so the hand means something only on
        // true.
        if (!cards[i]) return false;
        hand[i] = cards[i]->AsCard();
    }
    return true;
}
