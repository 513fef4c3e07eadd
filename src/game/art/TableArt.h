#pragma once
#include "engine/render/Bitmap.h"
#include "game/art/Lettering.h"

// The poker table's surroundings: felt, panels, the dimming mask and the logos
// shown while a game opens.
namespace art::table_art {

eng::Bitmap Felt(int width, int height);
eng::Bitmap Panel(int width, int height);
eng::Bitmap DimMask(int width, int height);
// A red ribbon banner with the game's title lettering.
eng::Bitmap TitleBanner(Lettering& letters, int width, int height);
// A burst of soft golden rays that fades out from its middle.
eng::Bitmap Shine(int width, int height);

}  // namespace art::table_art
