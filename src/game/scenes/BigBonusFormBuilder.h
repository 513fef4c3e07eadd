#pragma once
namespace eng {
class SceneObject;
}

// The bonus wheel dialog "BigBonusForm", filling parent:
//   txtWheelTitle
//   objWheel            collectWheel, bonusWheel, betWheel: each a disc bonusRound holding its
//                       eight segments segment_0 ... segment_7 (text bonusTxt), and bonusPart,
//                       the light at the pointer while it turns; imgWinLine, imgPointer (at 0
//                       degrees, on the right), imgHub
//   objCollectValue     bigBonusCollectText; objBonusValue bigBonusBonusText; objBetValue bigBonusBetText
//   txtTotalLabel, totalWinText
//   spinButtonPart, spinButton, collectButton
// The segment values are the scene's: coin amounts on the collect and bonus
// discs, multipliers 1 to 9 on the bet disc.
void BuildBigBonusForm(eng::SceneObject& parent);
