#pragma once
#include "game/cards/EnumNames.h"

// The hand in play: Idle -> Deal -> WaitDraw -> Draw -> Idle.
VPOKER_NAMED_ENUM(DealState, Idle, Deal, WaitDraw, Draw);
