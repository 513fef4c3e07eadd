#pragma once
#include "engine/core/Component.h"

// The table on a keyboard, beside the MachineCtrl: keys 1-5 touch the cards
// in play and Return or Space press DEAL/DRAW, each exactly when a tap on its
// control would reach it; under a cover, a panel or the input mask they do
// nothing. With --dev, D presses DEAL/DRAW at any moment and T shows or hides
// the force panel.
class TableKeys : public eng::Component {
public:
    void Update() override;

private:
    static void PollDeveloperKeys();
};
