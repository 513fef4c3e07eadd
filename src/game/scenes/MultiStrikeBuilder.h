#pragma once

namespace eng {
class SceneObject;
}

// The multi-strike machine, "MachineMultiStrike":
//   StrikeGroups           the levels strikeCardsGroup_0 (bottom) ... strikeCardsGroup_3 (top), each
//                          objPsBet, hand/cards_0 ... cards_4, objWinAnim, objStrikeMask,
//                          objStrikeAlphaMask, txtStrikeWin, txtStrikeBetWin, txtStrikeWinType, objStrikeTip
//   stateTipBox/txtStateTip  the GAME OVER box, moved into the level in play
//   objNextFreeAnim        the free-pass marker, put on the card that found it
//   the WIN / TOTAL BET / CREDITS meters, btnPays, btnChooseBet, btnMaxBet, btnDeal,
//   and payTable, the panel btnPays opens.
void BuildMultiStrike(eng::SceneObject& machineCtrl);
