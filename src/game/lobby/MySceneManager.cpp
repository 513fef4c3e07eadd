/*
 * Remembers the wanted scene, then opens the loading scene that reads it.
 */
#include "game/lobby/MySceneManager.h"

#include "engine/Runtime.h"

eng::Ref<MySceneManager> MySceneManager::instance;

void MySceneManager::Awake() { instance = this; }

void MySceneManager::OnDestroy() {
    // Only the current holder clears the pointer, so a newer instance survives an older one's
    // destruction.
    if (instance == this) instance = nullptr;
}

void MySceneManager::LoadLevel(LevelScene level) {
    NextLevel = level;
    eng::Runtime::current().scenes().LoadScene(kLoadSceneName);
}
