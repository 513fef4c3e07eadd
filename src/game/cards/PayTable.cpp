/*
 * Fills dicWin by running the builder the catalogue gives for the game.
 */
#include "game/cards/PayTable.h"

#include "game/cards/PayTableCatalogue.h"

bool PayTable::LoadPayTable(LevelScene level) {
    const PayTableCatalogue::Builder builder = PayTableCatalogue::GetBuilder(level);
    if (!builder) return false;
    dicWin = builder();
    return true;
}
