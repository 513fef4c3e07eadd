/*
 * Pins down the order in which components receive their lifecycle hooks. Recorders on the objects
 * write each hook into one shared journal; a test changes the tree or runs frames, then takes the
 * journal and compares it. Take also empties it, so each comparison covers only what happened
 * since the last one. Hooks that come from SetActive or AddComponent are expected at once, while
 * Start and Update need a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "HookJournal.h"

using namespace eng;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Parent "A" and its child "B", each with a recorder.
class LifecycleTest : public EngineFixture {
protected:
    // OpenScene runs one frame, at whose end the scene goes live, so a test begins with four
    // entries in the journal: Awake and OnEnable of A, then of B.
    void SetUp() override {
        OpenScene([this](Scene& s) {
            SceneObject& a = s.CreateRoot("A");
            a.AddComponent<HookRecorder>(journal, "A");
            a.CreateChild("B").AddComponent<HookRecorder>(journal, "B");
        });
    }
    SceneObject& a() { return *scene().Find("A"); }
    SceneObject& b() { return *scene().Find("A/B"); }
    // The journal from here on.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(LifecycleTest, WakesParentFirstThenStartsEveryoneBeforeTheFirstUpdate) {
    EXPECT_THAT(Take(), ElementsAre("A Awake", "A OnEnable", "B Awake", "B OnEnable"));
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("A Start", "B Start", "A Update", "B Update", "A Update", "B Update"));
}

TEST_F(LifecycleTest, HidingAParentDisablesItsChildrenAndShowingAgainDoesNotWakeOrStartTwice) {
    Frames(1);
    Take();

    // No frame runs before the check, so OnDisable has to come from within SetActive. B keeps its
    // own active flag and is inactive only through its parent, which is why showing A alone brings
    // both back.
    a().SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("A OnDisable", "B OnDisable"));
    EXPECT_TRUE(b().activeSelf());
    EXPECT_FALSE(b().activeInHierarchy());
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());

    a().SetActive(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("A OnEnable", "B OnEnable", "A Update", "B Update"));
}

TEST_F(LifecycleTest, ObjectsCreatedHiddenSleepUntilShown) {
    SceneObject& hidden = a().CreateChild("Hidden");
    // Hidden before it gets a component; on a shown object the recorder would wake as soon as it
    // was added.
    hidden.SetActive(false);
    hidden.AddComponent<HookRecorder>(journal, "H");
    hidden.CreateChild("Inner").AddComponent<HookRecorder>(journal, "I");
    Take();
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("A Start", "B Start", "A Update", "B Update", "A Update", "B Update"));

    hidden.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("H Awake", "H OnEnable", "I Awake", "I OnEnable"));
    Frames(1);
    // The newcomers get Start ahead of every Update of the frame, even those of A and B, which
    // started earlier.
    EXPECT_THAT(Take(), ElementsAre("H Start", "I Start", "A Update", "B Update", "H Update", "I Update"));
}

TEST_F(LifecycleTest, AnObjectHiddenInTheBuiltSceneIsNotWokenWhenTheSceneGoesLive) {
    Take();
    OpenScene([this](Scene& s) {
        SceneObject& shelf = s.CreateRoot("Shelf");
        shelf.SetActive(false);
        shelf.CreateChild("Item").AddComponent<HookRecorder>(journal, "Item");
    }, "Second");
    Frames(1);
    // Only Item entries are ruled out, not the whole list compared, because the recorders of the
    // first scene share this journal and may write to it while the scenes change.
    EXPECT_THAT(Take(), Each(Not(StartsWith("Item"))));

    scene().Find("Shelf")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Item Awake", "Item OnEnable"));
}

// Adds to its own tree from its farewell hooks, enough to move the lists it is walked from.
class Sprouting : public Component {
public:
    static constexpr int kSprouts = 8;
    void OnDisable() override {
        for (int i = 0; i < kSprouts; ++i) gameObject().AddComponent<Component>();
    }
    void OnDestroy() override {
        // B is a child of A, so this grows A's list of children while that list is being walked
        // for the farewell.
        for (int i = 0; i < kSprouts; ++i) gameObject().parent()->CreateChild("Sprout");
    }
};

TEST_F(LifecycleTest, FarewellHooksMayAddComponentsAndChildrenToTheTreeBeingWalked) {
    b().AddComponent<Sprouting>();
    Frames(1);
    Take();

    a().SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("A OnDisable", "B OnDisable"));
    // The recorder and Sprouting itself make 2, and the eight added in OnDisable bring it to 10.
    EXPECT_EQ(b().components().size(), 2u + Sprouting::kSprouts);

    // Everything is disabled by now, so no second OnDisable is due, and OnDestroy runs from the
    // child up to the parent.
    runtime.scenes().UnloadAll();
    EXPECT_THAT(Take(), ElementsAre("B OnDestroy", "A OnDestroy"));
}

TEST_F(LifecycleTest, AComponentAddedToAShownObjectWakesAtOnceAndStartsNextFrame) {
    Frames(1);
    Take();
    AddRoot("Late").AddComponent<HookRecorder>(journal, "L");
    EXPECT_THAT(Take(), ElementsAre("L Awake", "L OnEnable"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("L Start", "A Update", "B Update", "L Update"));
}

}  // namespace
