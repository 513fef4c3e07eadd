/*
 * Fills one tally row from a win, skipping absent view parts. The stored winType is how
 * MultiPlayResultPanel finds the row again when the count rises.
 */
#include "game/machines/MultiPlayResult.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/MyExtension.h"
#include "game/machines/Win.h"

void MultiPlayResult::SetResult(const Win& win, int num) {
    winType = win.winType;
    if (imgResult) imgResult->SetColor(win.winColor);
    if (txtWinNum) txtWinNum->SetText(std::to_string(num));
    if (txtWinType) txtWinType->SetText(MachineCtrl::GetPayStr(win.winType));
    if (txtWinCoin) txtWinCoin->SetText(MyExtension::ToString2(win.winCoins));
}
