#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cards/IMachine.h"

// A machine of one play mode that holds nothing but its pay table: the
// commands that print the rules show a game through it, so what they print
// is what that mode's table shows. It deals no cards.
class PreviewMachine : public eng::Component, public IMachine {
public:
    PlayMode playMode = PlayMode::NormalPlay;
    eng::Ref<PayTable> payTable;

    PlayMode GetPlayMode() const override { return playMode; }
    PayTable* GetPayTable() override { return payTable.get(); }
    void ShowMachine(bool isTrue) override;
    void ResetMachine(LevelScene level) override;
    void Deal() override {}
    void UpdateUI() override;
    void OnCardHeld(bool, int) override {}
    std::vector<MyCard*> CardsInPlay() const override { return {}; }
};
