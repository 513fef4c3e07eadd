#pragma once

namespace eng {
class SceneObject;
}
class UIStatsPanel;

// The statistics panel, named "UIStatsPanel", hidden until opened:
//   txtStatsTitle, txtTotals, txtGames_0 ... txtGames_4,
//   btnReset, objConfirm (txtConfirm, btnResetYes, btnResetNo), btnClose.
UIStatsPanel& BuildStatsPanel(eng::SceneObject& parent);
