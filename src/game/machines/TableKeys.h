#pragma once
#include "engine/core/Component.h"

namespace eng {
class Button;
}

// The table on a keyboard, beside the MachineCtrl: keys 1-5 touch the cards
// in play and Return or Space press DEAL/DRAW while that button is enabled.
// Keys do nothing while a panel's dimming mask covers the table. With --dev,
// D presses DEAL/DRAW at any moment and T shows or hides the force panel.
class TableKeys : public eng::Component {
public:
    void Update() override;

private:
    static void PollDeveloperKeys();
    static bool PanelIsOpen();
    static eng::Button* DealButton();
};
