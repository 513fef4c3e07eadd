#pragma once

class TipPanel;

namespace eng {
class SceneObject;
}

// The lobby's message surface under parent (a canvas): "TipPanel" filling
// the parent, its panels hidden at set-up, drawn in this order:
//   objMask              the dimming layer behind the tip and win panels
//   tipPanel             txtTip, btnClose (closes the tip panel)
//   winPanel             txtWinTip, imgCoin, txtWinCoins, btnWinCollect (closes the win panel)
//   miniTipPanel         txtMiniTip; lets taps through
TipPanel& BuildTipPanel(eng::SceneObject& parent);
