#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/machines/PayTable.h"
#include "game/machines/TableMachine.h"

// A machine that only tells its play mode and counts the refreshes it is
// asked for: what the pay table and the bet ladder read of the current machine.
class ModeMachine : public TableMachine {
public:
    int updates = 0;

    explicit ModeMachine(PlayMode mode = PlayMode::NormalPlay) : TableMachine(mode) {}

    void UpdateUI() override { ++updates; }
    std::vector<MyCard*> CardsInPlay() const override { return {}; }

protected:
    void ResetTable(LevelScene) override {}
    void CheckToDeal() override {}
    eng::Routine DrawAnim() override { co_return; }
    void FixDraw(poker::RoundRecord&) override {}
    void ShowResumedRound() override {}
};
