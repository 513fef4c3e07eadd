/*
 * Finds and prices wins by the controller's pay table, then picks the best by the machine's own;
 * both must be present.
 */
#include "game/machines/WinJudge.h"

#include "game/machines/MachineCtrl.h"
#include "game/machines/PayTable.h"

poker::HandWin WinJudge::BestWin(const poker::Hand& hand) const {
    if (!payTable_ || !ctrl_.payTable) return {};
    const WinPayMap& rows = ctrl_.payTable->dicWin;
    const poker::FoundWins found = poker::FindWins(hand, rows, ctrl_.wildType, ctrl_.del_checkWin);
    return poker::BestWin(poker::PriceWins(found, rows, ctrl_.CurBet()), payTable_->dicWin);
}
