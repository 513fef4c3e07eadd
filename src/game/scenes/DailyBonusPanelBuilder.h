#pragma once
class UIDailyBonusPanel;
namespace eng {
class SceneObject;
}

// The daily bonus panel, centred in parent, named "UIDailyBonusPanel":
//   txtDailyTitle           "DAILY BONUS", txtDailyInfo under it
//   objDays                 the seven day cards objDay_0 ... objDay_6 (txtDay, imgCoin)
//   txtParent               the seven ladder amounts txtLadder_0 ... txtLadder_6, over the cards
//   hookParent              the seven ticks imgHook_0 ... imgHook_6, over the cards
//   txtTodayLabel, txtDailyBonus    the amount collectable now
//   btnCollect              collects it (OnBtnCollect)
//   btnClose                closes the panel
// The panel refreshes and hides itself at set-up.
UIDailyBonusPanel& BuildDailyBonusPanel(eng::SceneObject& parent);
