#pragma once
#include "engine/render/Bitmap.h"

// The Christmas dress of the lobby.
namespace art::festive_art {

eng::Bitmap Holly(int width, int height);
eng::Bitmap Snowflake(int width, int height);
// A drooping fir garland hung with baubles; its ends meet when tiled side by side.
eng::Bitmap Garland(int width, int height);

}  // namespace art::festive_art
