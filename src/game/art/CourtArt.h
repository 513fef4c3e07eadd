#pragma once
#include "engine/render/Bitmap.h"
#include "game/poker/CardType.h"

namespace art {

// The portrait on a court card (J, Q or K of a suit), framed like a real card's
// court picture: a crowned, bearded king with a sceptre, a long-haired queen with
// a tiara and a rose, a capped, feathered jack with a spear, robed in the suit's
// colours and wearing the suit on the chest. Drawn for a width x height area;
// the portrait's proportions are set for about 150 x 190.
// In a four-colour deck the suit's marks take that deck's ink.
eng::Bitmap DrawCourt(CardType rank, int suit, int width, int height, bool fourColour = false);

}  // namespace art
