#pragma once
#include "game/poker/CardData.h"
#include "game/poker/Evaluator.h"

namespace poker {

// The evaluator as a round asks it: what the game on the table pays for five
// cards at the round's bet.
class HandJudge {
public:
    virtual ~HandJudge() = default;
    // The hand's best win (most coins, ties to the row listed first); NONE when it wins nothing.
    virtual HandWin BestWin(const Hand& hand) const = 0;
};

inline bool Wins(const HandWin& win) { return win.type != WinType::NONE; }

}  // namespace poker
