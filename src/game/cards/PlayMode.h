#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/cards/EnumNames.h"

enum class PlayMode : std::int32_t { NormalPlay, MultiPlay, MultiStrike };

template <>
struct EnumNameTable<PlayMode> {
    static constexpr int first = 0;
    static constexpr std::array<std::string_view, 3> names{"NormalPlay", "MultiPlay", "MultiStrike"};
};
