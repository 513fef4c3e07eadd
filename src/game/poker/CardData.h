#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>

#include "game/poker/CardType.h"

namespace poker {

inline constexpr int kSuitCount = 4;
inline constexpr int kHandSize = 5;

// A card as the rules see it: its rank and its suit (0..3).
struct Card {
    CardType rank = CardType::None;
    int suit = 0;

    friend constexpr bool operator==(Card, Card) = default;
};

// Five cards in hand order.
using Hand = std::array<Card, kHandSize>;

}  // namespace poker

// One card. Never changed once made; decks and hands share cards by pointer.
// Its suit picture belongs to whoever shows it.
class CardData {
public:
    CardData(CardType type, int typeOf4);

    poker::Card AsCard() const { return {cardType, cardTypeOf4}; }

    const CardType cardType;
    const std::string cardName;  // the rank as printed on the card: "2" ... "10", "J", "Q", "K", "A"
    const int cardTypeOf4;       // the suit, 0..3; 1 and 3 are red
};

using CardPtr = std::shared_ptr<const CardData>;

namespace poker {
// The rules' view of five shared cards; false when there are not five.
bool HandOf(std::span<const CardPtr> cards, Hand& hand);
}  // namespace poker
