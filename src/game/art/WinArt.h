#pragma once
#include "engine/render/Bitmap.h"
#include "game/art/Lettering.h"

// The big-win celebration's pictures.
namespace art::win_art {

// The three sizes of a big win, smallest first.
enum class WinTier { Big, Huge, Mega };

// The tier's words ("BIG WIN", ...) in heavy casino lettering with a glow, each tier in its own colours.
eng::Bitmap Banner(Lettering& letters, WinTier tier, int width, int height);

}  // namespace art::win_art
