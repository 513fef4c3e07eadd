#pragma once
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class CardData;

// A card shown in the deck's inks; the settings panel has every one shown anew
// when the deck changes.
class IInkedCard {
public:
    virtual ~IInkedCard() = default;
    virtual void ShowInks() = 0;
};

// Whether the cards are printed in four inks (clubs green, diamonds blue)
// or the usual two. The settings panel switches it; every card asks here for
// its inks whenever it is drawn anew.
class FourColourDeck {
public:
    static constexpr const char* kKey = "fourColorDeck";  // 1 on, 0 off

    static bool IsOn();
    static void Set(bool isOn);

    // The ink of the rank letters of a card of this suit.
    static eng::Color RankInk(int suit);
    // The suit picture and the court picture (null for a card without one) to
    // show for this card; `suits` and `courts` are the table's usual pictures,
    // by suit and by face index.
    static eng::SpritePtr SuitSprite(const CardData& card, std::span<const eng::SpritePtr> suits);
    static eng::SpritePtr CourtSprite(const CardData& card, std::span<const eng::SpritePtr> courts);
};
