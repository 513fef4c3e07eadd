#pragma once
#include "engine/core/Component.h"

// Marks the place on a screen where a mini tip covers nothing the player
// must read (no card, hold marker or meter). A mini tip without a target
// goes to the spot of the screen on show, or to the middle without one.
class MiniTipSpot : public eng::Component {};
