#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/poker/LevelScene.h"

// The scene switcher: every switch goes through the loading scene, which
// then loads NextLevel (a position in the scene list) in the background.
class MySceneManager : public eng::Component {
public:
    static constexpr const char* kLoadSceneName = "LoadScene";

    static eng::Ref<MySceneManager>& instance();
    LevelScene NextLevel = LevelScene::StartScene;

    // Opens the loading scene at once, replacing the current scene.
    void LoadLevel(LevelScene level);

    void Awake() override;
    void OnDestroy() override;
};
