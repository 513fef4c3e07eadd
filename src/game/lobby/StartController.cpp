/*
 * Asks the scene switcher for the lobby, and does nothing without one.
 */
#include "game/lobby/StartController.h"

#include "game/lobby/MySceneManager.h"

void StartController::Start() {
    if (MySceneManager::instance()) MySceneManager::instance()->LoadLevel(LevelScene::LobbyScene);
}
