#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/cards/IMachine.h"

// A machine that only tells its play mode and counts the refreshes it is
// asked for: what the pay table and the bet ladder read of the current machine.
class ModeMachine final : public eng::Component, public IMachine {
public:
    PlayMode mode = PlayMode::NormalPlay;
    int updates = 0;

    PlayMode GetPlayMode() const override { return mode; }
    PayTable* GetPayTable() override { return nullptr; }
    void ShowMachine(bool) override {}
    void ResetMachine(LevelScene) override {}
    void Deal() override {}
    void UpdateUI() override { ++updates; }
    void OnCardHeld(bool, int) override {}
    std::vector<MyCard*> CardsInPlay() const override { return {}; }
};
