#pragma once
#include <vector>

#include "game/poker/CardData.h"
#include "game/poker/RankCountMap.h"
#include "game/poker/WinPayMap.h"
#include "game/poker/WinType.h"

namespace poker {

// What the rules read of one hand: its rank counts (wild cards counted under
// their own rank), whether its natural cards share a suit, the cards
// themselves, and the rows of the game's table.
struct HandFacts {
    const RankCountMap& map;
    bool isFlush;
    const Hand& hand;
    const WinPayMap& rows;
};

// The hands one evaluation found, in the order the rules found them.
using FoundWins = std::vector<WinType>;

}  // namespace poker

// One hand rule: adds its hand to the found wins when the cards make it.
using LevelRule = void (*)(const poker::HandFacts& facts, poker::FoundWins& found);

// The rules a pay table runs, in order.
using LevelDelegate = std::vector<LevelRule>;
