#include "game/lobby/LoadController.h"

#include "engine/Runtime.h"
#include "game/lobby/MySceneManager.h"
#include "game/progress/GameData.h"
#include "game/strategy/DealtClasses.h"

namespace {
constexpr int kFirstScene = 0;
}  // namespace

void LoadController::Start() {
    // Listed once for the whole run, in a frame of the loading screen rather
    // than in the one that opens the first game.
    SuitClasses();
    Async = eng::Runtime::current().scenes().LoadSceneAsync(SceneToLoad());
}

int LoadController::SceneToLoad() {
    if (!GameData::instance() || !MySceneManager::instance()) return kFirstScene;
    return static_cast<int>(MySceneManager::instance()->NextLevel);
}
