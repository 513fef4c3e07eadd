/*
 * Turns a press into an opened game: the sound, the table reset to the button's level and mode, a
 * delayed closing of the lobby screens, and an interstitial. Start connects the press to
 * GotoLevel. Each service is checked by itself, so a missing one skips only its own step.
 */
#include "game/lobby/LevelChooseButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/machines/MachineCtrl.h"
#include "game/lobby/LevelChoosePanel.h"
#include "game/lobby/UILobby.h"
#include "game/presentation/SoundManager.h"
#include "game/store/ADManager.h"
#include "game/presentation/SoundNames.h"

void LevelChooseButton::Start() {
    if (auto* button = GetComponent<eng::Button>()) button->onClick.Add([this] { GotoLevel(); });
}

void LevelChooseButton::GotoLevel() {
    SoundManager::PlayIfRunning(sound::names::kBtnLucky);
    if (MachineCtrl::instance()) MachineCtrl::instance()->ResetMachine(Level, playMode);
    StartCoroutine(CloseListLater());
    if (ADManager::instance()) ADManager::instance()->ShowInterstitial();
}

eng::Routine LevelChooseButton::CloseListLater() {
    co_await eng::WaitSeconds{kCloseListSeconds};
    CloseLevelChoosePanel();
}

void LevelChooseButton::CloseLevelChoosePanel() {
    UILobby* lobby = UILobby::instance().get();
    if (!lobby) return;
    // Closing the list takes its direct path, without the exchange animation that opening uses, so
    // both screens go in the same call.
    if (lobby->levelChoosePanel) lobby->levelChoosePanel->ShowPanel(false);
    lobby->ShowPanel(false);
}
