#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/cards/EnumNames.h"

// The hand in play: Idle -> Deal -> WaitDraw -> Draw -> Idle.
enum class DealState : std::int32_t { Idle, Deal, WaitDraw, Draw };

template <>
struct EnumNameTable<DealState> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 4> names{"Idle", "Deal", "WaitDraw", "Draw"};
};
