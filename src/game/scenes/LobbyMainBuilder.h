#pragma once

class LevelChoosePanel;
class UILobby;

namespace eng {
class SceneObject;
}

// The lobby's main screen into `lobby` (the object the lobby shows and
// hides), setting the lobby's fields as it goes:
//   imgBackground, imgTitle
//   objCoins            the coin plate (where coin flights land): imgCoin, txtTotalCoins
//   imgLevelBadge       txtPlayerLevel
//   imgExpBar           imgExpFill
//   btnSettings         opens the settings panel
//   btnNormalPlay, btnMultiPlay, btnMultiStrike    the three game lists
//   LeftView            objFavorite/transFavoriteLevel, objFeatured/transFeaturedLevel,
//                       the hidden pools BtnFather1 and BtnFather2
//   ChristmasSkin_0 ... the Christmas decorations
void BuildLobbyMain(UILobby& ui, eng::SceneObject& lobby, LevelChoosePanel& panel);
