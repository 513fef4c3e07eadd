#pragma once
#include "engine/render/Bitmap.h"
#include "game/art/Lettering.h"

// The pictures on the three play-mode buttons of the lobby.
namespace art::mode_art {

// One fanned hand: a royal flush.
eng::Bitmap SingleHand(Lettering& letters, int width, int height);
// Three hands stacked, the held cards alike in each.
eng::Bitmap MultiHand(Lettering& letters, int width, int height);
// Four strike levels as a ladder, paying 1, 2, 4 and 8 times.
eng::Bitmap MultiStrike(Lettering& letters, int width, int height);

}  // namespace art::mode_art
