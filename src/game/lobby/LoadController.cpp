/*
 * Starts loading the next scene in the background and keeps the handle in Async, where the
 * progress display picks it up.
 */
#include "game/lobby/LoadController.h"

#include "engine/Runtime.h"
#include "game/lobby/MySceneManager.h"
#include "game/progress/GameData.h"

namespace {
constexpr int kFirstScene = 0;
}  // namespace

void LoadController::Start() { Async = eng::Runtime::current().scenes().LoadSceneAsync(SceneToLoad()); }

int LoadController::SceneToLoad() {
    if (!GameData::instance || !MySceneManager::instance) return kFirstScene;
    return static_cast<int>(MySceneManager::instance->NextLevel);
}
