#pragma once
#include <cstddef>

#include "game/art/Lettering.h"

namespace art {

// Draws the game's pictures into the sprite library, one job at a time so the
// loading screen can spread them over frames and show true progress.
// Baking again redraws in place: a sprite already handed out keeps its texture
// and sees the new pixels, and nothing is added twice.
class ArtBaker {
public:
    static std::size_t JobCount();
    // Out of range: logs an error and draws nothing.
    void BakeJob(std::size_t index);
    void BakeAll();

    // Draws the four-colour deck's pictures unless the library has them already.
    static void BakeFourColourDeck();

private:
    Lettering letters_;
};

}  // namespace art
