#pragma once
#include <array>

#include "game/poker/EnumNames.h"

VPOKER_NAMED_ENUM(PlayMode, NormalPlay, MultiPlay, MultiStrike);

// The hand counts a multi-hand game offers, fewest first.
inline constexpr std::array<int, 4> kMultiPlayHandCounts{5, 10, 15, 25};
