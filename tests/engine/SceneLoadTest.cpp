/*
 * Loads scenes at once and in the background and checks which objects survive, which hooks fire
 * and when the active scene changes. A load call only asks for the change, which takes effect
 * while later frames run, so the old scene still updates in the frame of the switch. The fixture
 * opens a scene with two recorded objects and lets one frame pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "HookJournal.h"

using namespace eng;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Keeper : public Component {};

class SceneLoadTest : public EngineFixture {
protected:
    void SetUp() override {
        OpenScene([this](Scene& s) {
            s.CreateRoot("Keeper").AddComponent<HookRecorder>(journal, "K");
            s.CreateRoot("Local").AddComponent<HookRecorder>(journal, "L");
        }, "Start");
        Frames(1);
        // Forgets the waking and the first update, so the tests see only what the load causes.
        journal.clear();
    }
    Journal journal;
    Journal built;  // what the background load made
};

TEST_F(SceneLoadTest, AnObjectKeptAcrossALoadGoesOnWithoutWakingAgain) {
    SceneObject& keeper = *scene().Find("Keeper");
    keeper.AddComponent<Keeper>();
    // Turns false once the object is destroyed, so it can be tested after the load, where a plain
    // pointer would dangle.
    Ref<SceneObject> local = scene().Find("Local");
    runtime.scenes().DontDestroyOnLoad(keeper);
    runtime.scenes().Register({"Lobby", {[](Scene& s) { s.CreateRoot("Lobby"); }}});

    ASSERT_TRUE(runtime.scenes().LoadScene("Lobby"));
    Frames(1);
    // Both objects get one more update before the old scene goes. The kept one has no disable,
    // destroy or second wake entry.
    EXPECT_THAT(journal, ElementsAre("L Update", "K Update", "L OnDisable", "L OnDestroy"));
    EXPECT_FALSE(local);
    EXPECT_EQ(runtime.scenes().activeScene()->name(), "Lobby");
    EXPECT_EQ(runtime.scenes().FindObjectOfType<Keeper>(), keeper.GetComponent<Keeper>());

    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("K Update"));
}

TEST_F(SceneLoadTest, AnUnknownSceneIsRefusedAndNothingChanges) {
    EXPECT_FALSE(runtime.scenes().LoadScene("Nowhere"));
    EXPECT_EQ(runtime.scenes().LoadSceneAsync(99), nullptr);
    Frames(1);
    EXPECT_EQ(runtime.scenes().activeScene()->name(), "Start");
}

TEST_F(SceneLoadTest, ABackgroundLoadTakesOneStepPerFrameWhileTheOldSceneRuns) {
    SceneDefinition lobby{"Lobby", {}};
    for (int i = 0; i < 4; ++i)
        lobby.steps.push_back([this, i](Scene& s) {
            // The step captures i by value, so each part keeps its own number after the loop.
            s.CreateRoot("Part" + std::to_string(i)).AddComponent<HookRecorder>(built, "P" + std::to_string(i));
        });
    runtime.scenes().Register(std::move(lobby));

    auto load = runtime.scenes().LoadSceneAsync("Lobby");
    ASSERT_NE(load, nullptr);
    // The call itself runs no step; the four steps then add a quarter each, one per frame.
    EXPECT_EQ(load->progress(), 0);
    std::vector<float> progress;
    std::vector<std::string> activeScene;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        progress.push_back(load->progress());
        activeScene.push_back(runtime.scenes().activeScene()->name());
        if (!load->isDone()) {
            EXPECT_THAT(built, IsEmpty());  // parts sleep until the scene goes live
        }
    }
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    // The last step and the switch fall in the same frame, the fourth.
    EXPECT_THAT(activeScene, ElementsAre("Start", "Start", "Start", "Lobby"));
    EXPECT_TRUE(load->isDone());
    // The old scene's object updates in each of the four frames, the one of the switch included.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "K Update"), 4);
    EXPECT_THAT(built, ElementsAre("P0 Awake", "P0 OnEnable", "P1 Awake", "P1 OnEnable", "P2 Awake", "P2 OnEnable",
                                   "P3 Awake", "P3 OnEnable"));
}

}  // namespace
