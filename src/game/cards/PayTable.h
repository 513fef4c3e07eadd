#pragma once
#include "engine/core/Component.h"
#include "game/cards/LevelScene.h"
#include "game/cards/WinPayMap.h"

// The pay table of a machine: the loaded game's rows, in display order.
class PayTable : public eng::Component {
public:
    WinPayMap dicWin;

    // Replaces dicWin with a new copy of the game's table (which also sets the
    // wild rank). Levels without a table of their own change nothing and give false.
    bool LoadPayTable(LevelScene level);
};
