#pragma once
#include <algorithm>
#include <array>
#include <span>

#include "game/poker/CardData.h"

namespace poker {

inline constexpr int kRankCount = 13;

// Which places of a hand the player holds.
using Holds = std::array<bool, kHandSize>;

// Whether two places of the cards hold the same card.
inline bool HasRepeat(std::span<const Card> cards) {
    for (std::size_t p = 0; p < cards.size(); ++p)
        if (std::find(cards.begin() + static_cast<std::ptrdiff_t>(p) + 1, cards.end(), cards[p]) != cards.end()) return true;
    return false;
}

}  // namespace poker
