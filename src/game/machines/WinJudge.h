#pragma once
#include "game/poker/HandJudge.h"

class MachineCtrl;
class PayTable;

// A round's hands judged as the table judges the cards it shows: by the
// controller's rule chain, wild rank and bet, over the machine's pay table.
class WinJudge final : public poker::HandJudge {
public:
    // No table judges every hand a loss.
    WinJudge(const MachineCtrl& ctrl, const PayTable* payTable) : ctrl_(ctrl), payTable_(payTable) {}

    poker::HandWin BestWin(const poker::Hand& hand) const override;

private:
    const MachineCtrl& ctrl_;
    const PayTable* payTable_;
};
