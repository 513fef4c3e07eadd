#pragma once
#include <vector>

#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"

class MyCard;
class PayTable;

// One play mode's machine on the poker table.
class IMachine {
public:
    virtual ~IMachine() = default;

    virtual PlayMode GetPlayMode() const = 0;
    // The machine's own pay table view.
    virtual PayTable* GetPayTable() = 0;
    virtual void ShowMachine(bool isTrue) = 0;
    // Clears the view and loads the game's pay table.
    virtual void ResetMachine(LevelScene level) = 0;
    // The deal/draw button: deals when idle, draws while waiting for the draw.
    virtual void Deal() = 0;
    // Refreshes the bet texts and bet buttons.
    virtual void UpdateUI() = 0;
    virtual void OnCardHeld(bool isHeld, int cardPosIndex) = 0;
    // The five cards the player holds from (the main hand, or the strike
    // level in play), in position order: what the keys 1-5 touch and the
    // driver's `hand` and `held` show.
    virtual std::vector<MyCard*> CardsInPlay() const = 0;
};
