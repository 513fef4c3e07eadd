#include "game/scenes/GameScenes.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "game/art/ArtBaker.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/StartScene.h"

void RegisterGameScenes(eng::SceneManager& scenes) {
    auto baker = std::make_shared<art::ArtBaker>();
    // The switcher loads scenes by their LevelScene value: the lobby must stay at 2.
    scenes.Register(StartScene());
    scenes.Register(LoadScene(baker));
    scenes.Register(LobbyScene(baker));
}
