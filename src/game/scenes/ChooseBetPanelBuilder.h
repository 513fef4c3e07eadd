#pragma once
#include "engine/ui/UiBuild.h"
#include "game/progress/UIChooseBetPanel.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

// The bet ladder panel, centred in parent, named "UIChooseBetPanel":
//   txtBetTitle            "CHOOSE BET"
//   scroll                 the scroll view, clipping, showing six rungs
//     transBetContent      the rungs 55 apart, bottom rung first
//       txtBets_0 ... txtBets_29   a rung text with its button (OnBtnChooseBet)
//         imgLock          its lock picture
//   btnClose               closes the panel
// The panel hides itself at set-up.
UIChooseBetPanel& BuildChooseBetPanel(eng::SceneObject& parent);

// The control that shows the chosen bet and opens the panel: "btnChoose" at
// place in parent, with its caption "Text". It becomes the panel's btnChoose.
eng::Button& BuildChooseBetButton(eng::SceneObject& parent, eng::ui::Place place, UIChooseBetPanel& panel);
