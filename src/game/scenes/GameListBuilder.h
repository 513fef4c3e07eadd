#pragma once

class LevelChoosePanel;

namespace eng {
class SceneObject;
}

// The game list screen, filling parent, named "LevelChoosePanel":
//   imgBackground
//   objNormalPlayBG     single hand: the games JACKS_OR_BETTER ... DEUCES_WILD
//   objMultiPlayBG      multi-hand: MULTIPLAY_JACKES_OR_BETTER ... MULTIPLAY_TRIPLE_DOUBLE_BONUS
//   objMultiStrikeBG    multi-strike: MULTISTRIKE_JACKES_OR_BETTER ... MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS
//     txtTitle, txtInfo
//     scroll            the clipping view, paged sideways
//       transRow        the columns "0", "1", ... of three tiles each, 250 apart
//   btnLeft, btnRight   page the shown list
LevelChoosePanel& BuildLevelChoosePanel(eng::SceneObject& parent);
