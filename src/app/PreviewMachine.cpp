/*
 * Passes table resets and refreshes to the pay table, if present.
 */
#include "app/PreviewMachine.h"

#include "game/machines/PayTable.h"

void PreviewMachine::ResetTable(LevelScene level) {
    if (payTable) payTable->ResetPayTable(level);
}

void PreviewMachine::UpdateUI() {
    if (payTable) payTable->SetBetIdBg();
}
