#pragma once
#include "engine/render/Bitmap.h"
#include "game/art/Lettering.h"

// The lobby's pictures: background, title, coin and progress pieces, tiles.
namespace art::lobby_art {

eng::Bitmap Background(int width, int height);
eng::Bitmap TitleLogo(Lettering& letters, int width, int height);
eng::Bitmap Coin(int width, int height);
eng::Bitmap CoinPlate(int width, int height);
eng::Bitmap LevelBadge(int width, int height);
eng::Bitmap ExpBarFrame(int width, int height);
eng::Bitmap ExpBarFill(int width, int height);
eng::Bitmap Lock(int width, int height);
eng::Bitmap GameTile(int width, int height);

}  // namespace art::lobby_art
