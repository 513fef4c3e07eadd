#pragma once
#include "game/cards/LevelDelegate.h"
#include "game/cards/WinPayMap.h"
#include "game/strategy/HandRules.h"

class MachineCtrl;
class PayTable;

// The rules of a loaded pay table, asked of the evaluator itself, so the
// analyzer prices every hand exactly as the machine pays it. Asking leaves
// the controller as it was: its table, rule chain, bet level and latest
// evaluation.
class TableRules : public HandRules {
public:
    // levelCount: 5 for the single-hand machine; the multi modes pay level 1 only.
    TableRules(MachineCtrl& ctrl, PayTable& payTable, int levelCount);

    const WinPayMap& Table() const override { return table_; }
    CardType WildRank() const override { return wild_; }
    int LevelCount() const override { return levelCount_; }
    LevelWins BestWins(const FiveCodes& hand) const override;

private:
    MachineCtrl& ctrl_;
    PayTable& payTable_;
    LevelDelegate chain_;
    WinPayMap table_;
    CardType wild_;
    int levelCount_;
};
