#pragma once
#include "engine/render/Bitmap.h"
#include "game/art/Lettering.h"

// The pictures a card is made of, and the markers drawn on and around cards.
namespace art::card_art {

eng::Bitmap Suit(int suit, int width, int height, bool fourColour = false);
// The white card with its thin border and soft shadow; the shadow sits inside
// the picture, so the card's face is a little smaller than the picture.
eng::Bitmap Face(int width, int height);
eng::Bitmap Back(int width, int height);
// A wild card in the main hand: gold card with WILD across its middle.
eng::Bitmap WildMain(Lettering& letters, int width, int height);
// A wild card whose large suit stays shown: gold card with WILD along its foot.
eng::Bitmap WildStrike(Lettering& letters, int width, int height);
eng::Bitmap WildSmall(Lettering& letters, int width, int height);
eng::Bitmap Held(Lettering& letters, int width, int height);
eng::Bitmap PayRowHighlight(int width, int height);
eng::Bitmap PayColumn(int width, int height);
eng::Bitmap HandFrame(int width, int height);
eng::Bitmap FreePass(Lettering& letters, int width, int height);

}  // namespace art::card_art
