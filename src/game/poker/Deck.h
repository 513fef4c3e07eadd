#pragma once
#include <vector>

#include "game/poker/CardData.h"

namespace poker {

// The base deck every deal copies: for each suit from 0, one card of each
// rank from 2 to ace, so 52 cards suit by suit with four suits.
std::vector<CardPtr> BaseDeck(int suitCount = kSuitCount);

}  // namespace poker
