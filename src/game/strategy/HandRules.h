#pragma once
#include <array>

#include "game/poker/CardType.h"
#include "game/poker/WinPayMap.h"
#include "game/poker/WinType.h"
#include "game/strategy/CardCode.h"

// What a machine pays, as the analyzer sees it: the table's rows and pays,
// the wild rank, the bet levels that pay, and the win the machine itself
// names for five cards at each bet level.
class HandRules {
public:
    static constexpr int kMaxLevels = 5;
    using LevelWins = std::array<WinType, kMaxLevels>;

    virtual ~HandRules() = default;
    virtual const WinPayMap& Table() const = 0;
    virtual CardType WildRank() const = 0;
    // Levels 1..LevelCount() are asked; the multi modes pay from level 1 only.
    virtual int LevelCount() const = 0;
    // Entry k: the win at level k + 1 (NONE past LevelCount()). The cards may repeat.
    virtual LevelWins BestWins(const FiveCodes& hand) const = 0;
};
