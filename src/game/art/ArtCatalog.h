#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "game/art/Lettering.h"

namespace art {

// Nine-slice borders in picture pixels (zero: drawn stretched whole).
struct Borders {
    float left = 0, right = 0, bottom = 0, top = 0;
};

// One picture the game uses: its name, its size in pixels at the 720 x 1280
// reference, its borders, and how to draw it.
struct ArtPiece {
    std::string name;
    int width = 0, height = 0;
    Borders borders;
    std::function<eng::Bitmap(Lettering&, int width, int height)> draw;
};

// A step of the bake: a few pieces drawn together.
struct ArtJob {
    std::string title;
    std::vector<ArtPiece> pieces;
};

// Every job: the lobby's pictures first, then the table's (cards, portraits, logos).
const std::vector<ArtJob>& ArtJobs();
// The four-colour deck's clubs and diamonds with their courts: not part of the
// load, drawn when a player first switches that deck on.
const std::vector<ArtPiece>& FourColourDeckPieces();

}  // namespace art
