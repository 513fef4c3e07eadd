#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/cards/EnumNames.h"

// The rank of a card; the numeric order is the rank order (ace highest).
enum class CardType : std::int32_t { None = -1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _J, _Q, _K, _A };

template <>
struct EnumNameTable<CardType> {
    static constexpr int first = -1;
    static constexpr std::array<std::string_view, 14> names{"None", "_2", "_3",  "_4", "_5", "_6", "_7",
                                                            "_8",   "_9", "_10", "_J", "_Q", "_K", "_A"};
};
