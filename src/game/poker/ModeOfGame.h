#pragma once
#include <string_view>

#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"

// The play mode a game is played in: the game lists name each game after its mode.
inline PlayMode ModeOfGame(LevelScene game) {
    const std::string_view name = EnumName(game);
    if (name.starts_with("MULTIPLAY_")) return PlayMode::MultiPlay;
    if (name.starts_with("MULTISTRIKE_")) return PlayMode::MultiStrike;
    return PlayMode::NormalPlay;
}
