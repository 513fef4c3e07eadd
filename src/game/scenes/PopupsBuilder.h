#pragma once
namespace eng {
class SceneObject;
}

// The promotion popups, on the object "Popup" filling parent:
//   GO_Super, GO_Special, GO_Limited, GO_Welcome, GO_HotWeekend, GO_HappyHour, each with
//     txtPopTitle, imgOffer, txtCoins, txtOffer, the countdown "Time" under txtEnds (not Welcome),
//     btnBuy (buys the popup's coin pack, its price on it), objPager (btnPrevDeal, btnNextDeal
//     and dots_0 ... dots_5, paging through the offers open now) and btnClose (ClosePop)
// PopupsControl hides them all at set-up.
void BuildPopups(eng::SceneObject& parent);
