/*
 * Checks when a destroyed object or component really goes away and what a Ref to it shows then.
 * Destroy only marks its target; the end of the next frame run sends the farewell hooks and ends
 * the target, after which a Ref tests false. Each test therefore looks once before and once after
 * Frames(1).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "HookJournal.h"
#include "engine/core/Instantiate.h"

using namespace eng;
using ::testing::ElementsAre;

namespace {

class DestroyTest : public EngineFixture {
protected:
    void SetUp() override {
        SceneObject& doomed = AddRoot("Doomed");
        doomed.AddComponent<HookRecorder>(journal, "D");
        doomed.CreateChild("Child").AddComponent<HookRecorder>(journal, "C");
        // Lets both recorders pass Start, so that after the clear the journal holds only what the
        // test itself causes.
        Frames(1);
        journal.clear();
    }
    SceneObject* doomed() { return scene().Find("Doomed"); }
    Journal journal;
};

TEST_F(DestroyTest, AnObjectStaysForTheRestOfTheFrameAndIsGoneAfterIt) {
    Ref<SceneObject> object = doomed();
    Ref<SceneObject> child = doomed()->Find("Child");
    Ref<HookRecorder> component = doomed()->GetComponent<HookRecorder>();

    Destroy(*doomed());
    EXPECT_TRUE(object);
    EXPECT_NE(scene().Find("Doomed/Child"), nullptr);
    EXPECT_TRUE(journal.empty());

    Frames(1);
    // The frame still updates the doomed objects. OnDisable then goes from parent to child, and
    // OnDestroy from child to parent.
    EXPECT_THAT(journal,
                ElementsAre("D Update", "C Update", "D OnDisable", "C OnDisable", "C OnDestroy", "D OnDestroy"));
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(scene().Find("Doomed"), nullptr);
}

// Reaching through a Ref to a destroyed target is the caller's fault, caught where asserts are on.
TEST_F(DestroyTest, DereferencingARefToADestroyedObjectStopsTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are off in this build";
#else
    Ref<SceneObject> object = doomed();
    Destroy(*doomed());
    Frames(1);
    // EXPECT_DEATH runs the statement in a child process and looks for this word in its error
    // output, so the test program itself survives the assert.
    EXPECT_DEATH((void)(*object).name(), "destroyed");
#endif
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
    Ref<HookRecorder> component = doomed()->GetComponent<HookRecorder>();
    Destroy(*component);
    EXPECT_EQ(doomed()->GetComponent<HookRecorder>(), nullptr);  // already out of reach
    Frames(1);
    // There is no D Update: unlike a destroyed object, a destroyed component gets no further
    // update, though its farewell hooks still wait for the end of the frame.
    EXPECT_THAT(journal, ElementsAre("C Update", "D OnDisable", "D OnDestroy"));
    EXPECT_FALSE(component);
    EXPECT_NE(doomed(), nullptr);
}

TEST_F(DestroyTest, DestroyingTwiceOrAParentWithItsChildIsHarmless) {
    SceneObject* child = doomed()->Find("Child");
    Destroy(*child);
    Destroy(*doomed());
    // The pointers are still good for this second call, because nothing is freed before the frame
    // runs.
    Destroy(*doomed());
    Frames(1);
    EXPECT_EQ(scene().Find("Doomed"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "D OnDestroy"), 1);
}

}  // namespace
