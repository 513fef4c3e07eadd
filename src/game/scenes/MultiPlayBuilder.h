#pragma once

namespace eng {
class SceneObject;
}

// The multi-hand machine, "MachineMultiPlay", top to bottom:
//   LittleCards/grid       the extra hands listExtraCards_0 ... listExtraCards_23, each
//                          cards_0 ... cards_4 (small), imgWin, objCardsMask, txtWin
//   MultiPlayResultPanel   the tally rows results_0 ... results_12
//   hand                   the main hand cards_0 ... cards_4 (first in scene order)
//   txtStateTip, the WIN / TOTAL BET / CREDITS meters and the buttons
//   btnPays, btnHands, btnChooseBet, btnMaxBet, btnDeal; payTable, the panel btnPays opens.
void BuildMultiPlay(eng::SceneObject& machineCtrl);
