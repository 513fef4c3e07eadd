#pragma once
namespace eng {
class SceneObject;
}

// The promotion popups, on the object "Popup" filling parent:
//   Mask                the dimming layer behind an open popup
//   GO_Super, GO_Special, GO_Limited, GO_Welcome, GO_HotWeekend, GO_HappyHour, each with
//     txtPopTitle, imgOffer, txtCoins, txtOffer, the countdown "Time" under txtEnds (not Welcome),
//     btnBuy (buys the popup's coin pack) and btnClose (ClosePop)
// PopupsControl hides them all at set-up.
void BuildPopups(eng::SceneObject& parent);
