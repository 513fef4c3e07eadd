#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "game/poker/EnumNames.h"

// The eight consumable coin packs; each name is the pack's store identifier.
VPOKER_NAMED_ENUM(ProductId, kp_coin1, kp_coin2, kp_coin3, kp_coin4, kp_coin5, kp_coin6, kp_christmascoin1,
                  kp_christmascoin2);

struct CoinPack {
    ProductId id;
    std::int64_t coins;  // granted
    int flightCoins;     // flying to the coin counter
};

inline constexpr std::array<CoinPack, 8> kCoinPacks{{
    {ProductId::kp_coin1, 150'000, 8},
    {ProductId::kp_coin2, 420'000, 8},
    {ProductId::kp_coin3, 1'050'000, 8},
    {ProductId::kp_coin4, 3'600'000, 9},
    {ProductId::kp_coin5, 15'000'000, 9},
    {ProductId::kp_coin6, 45'000'000, 10},
    {ProductId::kp_christmascoin1, 250'000, 8},
    {ProductId::kp_christmascoin2, 1'750'000, 8},
}};

// The pack of a value; none for a value outside the enumeration.
constexpr std::optional<CoinPack> PackOf(ProductId id) {
    for (const CoinPack& pack : kCoinPacks)
        if (pack.id == id) return pack;
    return std::nullopt;
}
