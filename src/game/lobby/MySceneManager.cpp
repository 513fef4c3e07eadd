/*
 * Keeps the current scene switcher reachable through instance() and sends every switch through the
 * loading scene.
 */
#include "game/lobby/MySceneManager.h"

#include "engine/Runtime.h"
#include "engine/core/Instance.h"

eng::Ref<MySceneManager>& MySceneManager::instance() { return eng::InstanceOf<MySceneManager>(); }

void MySceneManager::Awake() { instance() = this; }

void MySceneManager::OnDestroy() {
    // A newer switcher that has already taken the slot keeps it.
    if (instance() == this) instance() = nullptr;
}

void MySceneManager::LoadLevel(LevelScene level) {
    // Set before the load, because LoadController reads it once the loading scene starts.
    NextLevel = level;
    eng::Runtime::current().scenes().LoadScene(kLoadSceneName);
}
