#pragma once
#include "game/poker/EnumNames.h"

// The rank of a card; the numeric order is the rank order (ace highest).
VPOKER_NAMED_ENUM(CardType, None = -1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _J, _Q, _K, _A);
