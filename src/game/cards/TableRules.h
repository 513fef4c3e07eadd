#pragma once
#include "game/cards/WinPayMap.h"
#include "game/strategy/HandRules.h"

class MachineCtrl;

// The rules of the game loaded on a table, asked of the evaluator itself, so
// the analyzer prices every hand exactly as the machine pays it. Asking
// leaves the table as it was: its bet level and the latest evaluation.
class TableRules : public HandRules {
public:
    // levelCount: 5 for the single-hand machine; the multi modes pay level 1 only.
    TableRules(MachineCtrl& ctrl, int levelCount);

    const WinPayMap& Table() const override { return table_; }
    CardType WildRank() const override { return wild_; }
    int LevelCount() const override { return levelCount_; }
    WinType BestWin(const FiveCodes& hand, int level) const override;

private:
    MachineCtrl& ctrl_;
    WinPayMap table_;
    CardType wild_;
    int levelCount_;
};
