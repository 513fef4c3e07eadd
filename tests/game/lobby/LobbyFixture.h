#pragma once
// The lobby scene as the game builds it, pictures not baked (parts show as
// plain colours), with the run-long objects it expects beside it, on a
// fixed clock and seed, and started: the main screen is shown.
#include <memory>
#include <string>

#include "engine/UiTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/art/ArtBaker.h"
#include "game/machines/MachineCtrl.h"
#include "game/lobby/LeftView.h"
#include "game/lobby/LevelChoosePanel.h"
#include "game/lobby/UILobby.h"
#include "game/presentation/SoundManager.h"
#include "game/progress/GameData.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/SceneArt.h"

template <class Base = ::testing::Test>
class BasicLobbyFixture : public BasicUiFixture<Base> {
protected:
    // A screen change is under full cover at 0.3 s and uncovered by 1.1 s.
    static constexpr double kExchangeSeconds = 1.2;

    void SetUp() override {
        BasicUiFixture<Base>::SetUp();
        eng::Settings::Install(store);
        eng::Clock::Install(clock);
        eng::Random::Seed(3);
        this->OpenScene([](eng::Scene& scene) {
            scene.CreateRoot("GameData").AddComponent<GameData>();
            scene.CreateRoot("SoundManager").AddComponent<SoundManager>();
            const eng::SceneDefinition lobby = LobbyScene(std::make_shared<art::ArtBaker>());
            for (std::size_t step = scene_art::JobsForTheLobby().size(); step < lobby.steps.size(); ++step)
                lobby.steps[step](scene);
        });
        this->RunSeconds(0.2);
        ui = UILobby::instance().get();
        ctrl = MachineCtrl::instance().get();
        data = GameData::instance().get();
    }

    std::string TextOf(const std::string& path) { return this->Object(path).template GetComponent<eng::Text>()->text(); }
    bool Shown(const std::string& path) { return this->Object(path).activeInHierarchy(); }
    std::string Screen() const { return ui->ScreenName(); }

    void OpenList(const std::string& modeButton) {
        this->TapOn(modeButton);
        this->RunSeconds(kExchangeSeconds);
    }

    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
    std::shared_ptr<eng::ManualClock> clock =
        std::make_shared<eng::ManualClock>(eng::DateTime::FromParts(2026, 6, 1, 12));
    UILobby* ui = nullptr;
    MachineCtrl* ctrl = nullptr;
    GameData* data = nullptr;
};

using LobbyFixture = BasicLobbyFixture<>;
