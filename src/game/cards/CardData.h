#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/cards/CardType.h"

// One card. Never changed once made; decks and hands share cards by pointer.
class CardData {
public:
    // Takes its suit picture from the machine controller's suit list (none
    // without a controller or when the list has no such entry).
    CardData(CardType type, int typeOf4);

    const CardType cardType;
    const std::string cardName;  // the rank as printed on the card: "2" ... "10", "J", "Q", "K", "A"
    const int cardTypeOf4;       // the suit, 0..3; 1 and 3 are red
    const eng::SpritePtr sprTypeOf4;
};

using CardPtr = std::shared_ptr<const CardData>;
