#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/poker/CardData.h"
#include "game/poker/CardType.h"

// Five cards as players write them: a rank (2-9, T or 10, J, Q, K, A) and a
// suit s, h, c or d (suits 0-3), each card once.
struct HandText {
    // The test tool deals ranks in any suit, so the hands it makes may repeat a card.
    enum class Repeats { Refused, Allowed };

    std::vector<std::pair<CardType, int>> cards;  // rank and suit, in the order given
    std::string error;                            // one line, when the text is no hand

    static HandText Parse(const std::vector<std::string>& texts, Repeats repeats = Repeats::Refused);
    // The same, from the cards written one after another with a space between.
    static HandText Parse(const std::string& text, Repeats repeats = Repeats::Refused);

    // The cards as the rules read them; only for a hand parsed without error.
    poker::Hand AsHand() const;

    // "As", "Th", "2c": the rank, T for ten, then the suit letter.
    static std::string CardName(poker::Card card);
    static std::string CardName(const CardData& card) { return CardName(card.AsCard()); }
    // The cards' names with a space between: "As Th 2c Qd 9s".
    static std::string Of(std::span<const CardPtr> cards);
    static std::string Of(std::span<const poker::Card> cards);
};
