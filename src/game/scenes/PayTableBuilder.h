#pragma once
#include "engine/ui/UiBuild.h"
#include "game/machines/PayTable.h"

namespace eng {
class SceneObject;
}

// Where a pay table sits: on the single-hand machine's table, or as the panel
// the multi-hand and multi-strike machines open over theirs.
enum class PayTableLook { OnTable, Panel };

// A pay-table view at place in parent, named "payTable", drawn in this order:
//   txtLevelName           the title
//   transBetBgParent       the column markers imgBetBgs_0 ... imgBetBgs_4 (bet levels 1-5)
//   Rows                   a vertical layout of pays_0 ... pays_12, each holding
//     winMask              its highlight frame, hidden
//     txtName, txtBet1 ... txtBet5
//   btnClose               (Panel only) closes the panel
// The rows share the height under the title; the name column takes the left
// third, the five amount columns the rest.
PayTable& BuildPayTable(eng::SceneObject& parent, eng::ui::Place place, PayTableLook look);
