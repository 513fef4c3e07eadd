#pragma once
#include <memory>

#include "engine/core/SceneManager.h"

namespace art {
class ArtBaker;
}

// The lobby scene, loaded in the background one step a frame: the pictures
// the loading screen did not bake, one art job a step; the screens; the
// table; the panels; the glyphs of every text built; the sound clips.
//   Canvas
//     UILobby          lobby (the main screen), LevelChoosePanel (the game
//                      lists), UITimeCollect (the timed collect bonus),
//                      MachineCtrl (the table, hidden), imgLogo2, imgLogo, btnBack
//     Time_Manager     the calendar states of this run
//     UIChooseBetPanel, UISettingPanel, UIDailyBonusPanel
//     Popup            the promotion popups
//     BigBonusForm     the bonus wheel
//     TipPanel, AnimTool
//     imgBigMask       the cover of screen changes, on top of everything
// With --dev the table carries the TestTool.
eng::SceneDefinition LobbyScene(std::shared_ptr<art::ArtBaker> baker);
