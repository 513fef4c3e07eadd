#pragma once
#include "game/poker/EnumNames.h"

// The hand in play: Idle -> Deal -> WaitDraw -> Draw -> Idle.
VPOKER_NAMED_ENUM(DealState, Idle, Deal, WaitDraw, Draw);
