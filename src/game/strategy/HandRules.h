#pragma once
#include "game/cards/CardType.h"
#include "game/cards/WinPayMap.h"
#include "game/cards/WinType.h"
#include "game/strategy/CardCode.h"

// What a machine pays, as the analyzer sees it: the table's rows and pays,
// the wild rank, the bet levels that pay, and the win the machine itself
// names for five cards at a bet level.
class HandRules {
public:
    virtual ~HandRules() = default;
    virtual const WinPayMap& Table() const = 0;
    virtual CardType WildRank() const = 0;
    // Levels 1..LevelCount() are asked; the multi modes pay from level 1 only.
    virtual int LevelCount() const = 0;
    virtual WinType BestWin(const FiveCodes& hand, int level) const = 0;
};
