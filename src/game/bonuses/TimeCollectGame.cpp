/*
 * Opens the big bonus form, or does nothing without an instance.
 */
#include "game/bonuses/TimeCollectGame.h"

#include "game/bonuses/BigBonusForm.h"

void TimeCollectGame::StartGame() {
    if (BigBonusForm::instance()) BigBonusForm::instance()->ShowBigBonus();
}
