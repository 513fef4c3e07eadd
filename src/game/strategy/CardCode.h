#pragma once
#include <array>
#include <cstdint>

#include "game/poker/CardType.h"

// A card as a number 0-51, rank-major (rank * 4 + suit), so a hand sorted by
// code is also sorted by rank.
using CardCode = std::uint8_t;
using FiveCodes = std::array<CardCode, 5>;

constexpr int kDeckSize = 52;
constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;
constexpr int kHandSize = 5;

constexpr CardCode MakeCardCode(CardType rank, int suit) {
    return static_cast<CardCode>(static_cast<int>(rank) * kSuitCount + suit);
}
constexpr CardType RankOf(CardCode code) { return static_cast<CardType>(code / kSuitCount); }
constexpr int SuitOf(CardCode code) { return code % kSuitCount; }
