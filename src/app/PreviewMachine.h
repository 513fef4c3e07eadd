#pragma once
#include <vector>

#include "game/machines/TableMachine.h"

// A machine of one play mode that holds nothing but its pay table: the
// commands that print the rules show a game through it, so what they print
// is what that mode's table shows. It deals no cards.
class PreviewMachine : public TableMachine {
public:
    PreviewMachine() : TableMachine(PlayMode::NormalPlay) {}

    void UpdateUI() override;
    std::vector<MyCard*> CardsInPlay() const override { return {}; }

protected:
    void ResetTable(LevelScene level) override;
    void CheckToDeal() override {}
    eng::Routine DrawAnim() override { co_return; }
    void FixDraw(RoundRecord&) override {}
    void ShowResumedRound() override {}
};
