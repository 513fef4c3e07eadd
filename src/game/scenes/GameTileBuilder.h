#pragma once
#include "engine/core/Math.h"
#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"

class LevelChooseButton;

namespace eng {
class SceneObject;
}

// A game's tile: a button named after its Level, with
//   txtSuits    the four suits
//   txtName     the game's display name
//   txtMode     the play mode it opens in
inline constexpr eng::Vec2 kGameTileSize{230, 210};

LevelChooseButton& BuildGameTile(eng::SceneObject& parent, LevelScene level, PlayMode mode);
