#include "app/PreviewMachine.h"

#include "engine/core/SceneObject.h"
#include "game/cards/PayTable.h"

void PreviewMachine::ShowMachine(bool isTrue) { gameObject().SetActive(isTrue); }

void PreviewMachine::ResetMachine(LevelScene level) {
    if (payTable) payTable->ResetPayTable(level);
}

void PreviewMachine::UpdateUI() {
    if (payTable) payTable->SetBetIdBg();
}
