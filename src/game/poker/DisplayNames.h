#pragma once
#include <string>

#include "game/poker/CardType.h"
#include "game/poker/LevelScene.h"
#include "game/poker/WinType.h"

namespace poker {

// A game's name as the lobby and the pay table show it, from its enumerator
// ("ACESandFACES_POKER" reads "ACES&FACES POKER"; the mode prefixes go).
std::string GameName(LevelScene level);
// A hand's name under a game's wild rank: "d" reads ",", "g" reads "/", and
// DEUCE reads WILD unless deuces are wild.
std::string HandName(WinType winType, CardType wild);

}  // namespace poker
