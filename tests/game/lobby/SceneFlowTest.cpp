#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/UiTestFixture.h"
#include "engine/services/DevMode.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/GameManager.h"
#include "game/lobby/MySceneManager.h"
#include "game/lobby/ProgressScript.h"
#include "game/lobby/UILobby.h"
#include "game/progress/GameData.h"
#include "game/scenes/GameScenes.h"

namespace {

// The game's own scene list, run frame by frame from whichever scene opens first.
template <class Base = ::testing::Test>
class BasicSceneFlow : public BasicUiFixture<Base> {
protected:
    static constexpr int kMostFrames = 300;

    void SetUp() override {
        BasicUiFixture<Base>::SetUp();
        eng::Settings::Install(store);
        RegisterGameScenes(this->runtime.scenes());
    }

    std::string SceneName() {
        const eng::Scene* scene = this->runtime.scenes().activeScene();
        return scene ? scene->name() : "";
    }
    // Opens a scene and runs until the lobby has started, noting each scene once in the order seen.
    std::vector<std::string> RunFrom(const std::string& first) {
        this->runtime.scenes().LoadScene(first);
        std::vector<std::string> seen{first};
        for (int frame = 0; frame < kMostFrames && !LobbyRunning(); ++frame) {
            this->Frames(1);
            if (seen.back() != SceneName()) {
                seen.push_back(SceneName());
                lastShown_ = lastProgress_ = 0;  // a loading scene of its own
            }
            if (SceneName() == "LoadScene") WatchProgress();
        }
        return seen;
    }
    bool LobbyRunning() { return SceneName() == "LobbyScene" && UILobby::instance() && GameData::instance(); }

    // The display follows the load: never back, and its text and bar agree.
    void WatchProgress() {
        const ProgressScript* progress = this->runtime.scenes().template FindObjectOfType<ProgressScript>();
        if (!progress || !progress->ao) return;
        const float shown = progress->Progress->fillAmount();
        EXPECT_GE(shown, lastShown_);
        // It showed the progress as the frame began; the frame's load step came after.
        EXPECT_FLOAT_EQ(shown, ProgressScript::Shown(lastProgress_));
        lastProgress_ = progress->ao->progress();
        EXPECT_EQ(progress->Percentage->text(), std::to_string(std::lround(shown * 100)) + "%");
        lastShown_ = shown;
        fullestShown_ = std::max(fullestShown_, shown);
        ++loadingFrames_;
    }

    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
    float lastShown_ = 0;
    float fullestShown_ = 0;
    float lastProgress_ = 0;
    int loadingFrames_ = 0;
};

using SceneFlow = BasicSceneFlow<>;

TEST_F(SceneFlow, ALaunchPassesThroughTheLoadingSceneOnceToTheLobby) {
    const GameData* data = nullptr;
    const std::vector<std::string> seen = RunFrom("StartScene");
    EXPECT_EQ(seen, (std::vector<std::string>{"StartScene", "LoadScene", "LobbyScene"}));
    data = GameData::instance().get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TotalCoins(), GameData::kDefaultCoins);
    EXPECT_EQ(MySceneManager::instance()->NextLevel, LevelScene::LobbyScene);
    // The load is spread over frames, one step each, and its display ends full.
    EXPECT_GT(loadingFrames_, 20);
    EXPECT_FLOAT_EQ(fullestShown_, 1);
    this->RunSeconds(1);
    EXPECT_EQ(GameData::instance().get(), data);
    EXPECT_EQ(SceneName(), "LobbyScene");
    EXPECT_EQ(std::string(UILobby::instance()->ScreenName()), "main");
}

// Opened without the run-long objects, the lobby and the loading scene lead back to a normal launch.
class OpenedFirst : public BasicSceneFlow<::testing::TestWithParam<const char*>> {};

TEST_P(OpenedFirst, EndsInANormalLaunch) {
    const std::vector<std::string> seen = RunFrom(GetParam());
    EXPECT_EQ(seen, (std::vector<std::string>{GetParam(), "StartScene", "LoadScene", "LobbyScene"}));
    ASSERT_NE(GameData::instance().get(), nullptr);
    EXPECT_EQ(this->runtime.scenes().template FindObjectsOfType<GameData>(true).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, OpenedFirst, ::testing::Values("LobbyScene", "LoadScene"),
                         ValueNames<const char*>());

TEST(ProgressShown, ReadsFullAtNineTenthsAndNeverPastIt) {
    for (const auto& [progress, shown] : {std::pair{0.0f, 0.0f}, {0.45f, 0.5f}, {0.9f, 1.0f}, {1.0f, 1.0f}})
        EXPECT_FLOAT_EQ(ProgressScript::Shown(progress), shown) << progress;
}

// W and S step the time scale, never below 0, and only for developers.
struct TimeKeysCase {
    bool developer;
    std::vector<eng::Key> keys;
    float timeScale;
};

class TimeKeys : public BasicEngineFixture<::testing::TestWithParam<TimeKeysCase>> {};

TEST_P(TimeKeys, StepTheTimeScale) {
    eng::DevMode::Set(GetParam().developer);
    AddRoot("GameManager").AddComponent<GameManager>();
    Frames(1);
    for (eng::Key key : GetParam().keys) {
        eng::Input::PressKey(key);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(runtime.timeScale(), GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TimeKeys,
    ::testing::Values(TimeKeysCase{true, {eng::Key::W, eng::Key::W}, 3}, TimeKeysCase{true, {eng::Key::W, eng::Key::S}, 1},
                      TimeKeysCase{true, {eng::Key::S, eng::Key::S}, 0}, TimeKeysCase{false, {eng::Key::W}, 1}),
    CaseNames<TimeKeysCase>([](const TimeKeysCase& c) {
        std::string keys = c.developer ? "developer" : "player";
        for (eng::Key key : c.keys) keys += " " + eng::KeyName(key);
        return keys;
    }));

}  // namespace
