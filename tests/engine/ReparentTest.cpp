/*
 * Moves an object between parents and checks its place, its visibility and the hooks that fire.
 * The fixture puts one recorded item under a plain parent, beside a second parent that is shifted
 * and scaled, so a wrong conversion shows in the numbers. The last two tests build trees without a
 * scene, where there is no root level to move to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "HookJournal.h"

using namespace eng;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ReparentTest : public EngineFixture {
protected:
    void SetUp() override {
        from = &AddRoot("From");
        from->SetLocalPosition({100, 0});
        to = &AddRoot("To");
        to->SetLocalPosition({-50, 20});
        to->SetLocalScale(2);
        item = &from->CreateChild("Item");
        item->SetLocalPosition({10, 10});
        item->AddComponent<HookRecorder>(journal, "Item");
        // Drops the entries made while building, so the journal holds only what reparenting
        // causes.
        journal.clear();
    }

    SceneObject* from = nullptr;
    SceneObject* to = nullptr;
    SceneObject* item = nullptr;
    Journal journal;
};

TEST_F(ReparentTest, KeepingTheWorldPositionUndoesTheNewParentsPlaceAndScale) {
    const Vec2 world = item->worldPosition();
    // The item's world place is (110, 10). Under a parent at (-50, 20) with scale 2 that takes a
    // local position of (80, -5) and a local scale of 0.5.
    item->SetParent(to, true);
    EXPECT_EQ(item->parent(), to);
    EXPECT_NEAR(item->worldPosition().x, world.x, 1e-3);
    EXPECT_NEAR(item->worldPosition().y, world.y, 1e-3);
    EXPECT_EQ(item->lossyScale(), (Vec2{1, 1}));
}

TEST_F(ReparentTest, MovingUnderAHiddenParentHidesAndToTheSceneRootShowsAgain) {
    to->SetActive(false);
    item->SetParent(to);
    EXPECT_FALSE(item->activeInHierarchy());
    // The item's own active flag was never cleared, so leaving the hidden parent is enough to show
    // it.
    item->SetParent(nullptr);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(item->scene(), &scene());
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("Item OnDisable", "Item OnEnable"));
}

TEST_F(ReparentTest, AnObjectNeverGoesUnderItselfOrItsOwnChild) {
    SceneObject& inner = item->CreateChild("Inner");
    item->SetParent(item);
    item->SetParent(&inner);
    EXPECT_EQ(item->parent(), from);
    EXPECT_THAT(journal, IsEmpty());
}

// Trees built outside any scene, as a template may be before it is placed.
TEST(TreeOutsideScenes, WithNoSceneToTakeItAnObjectStaysUnderItsParent) {
    SceneObject root("Root");
    SceneObject& child = root.CreateChild("Child");
    child.SetParent(nullptr);
    EXPECT_EQ(child.parent(), &root);
    EXPECT_EQ(root.childCount(), 1u);
}

TEST(TreeOutsideScenes, ALoneObjectHasNoPlaceAmongSiblingsToChange) {
    SceneObject lone("Lone");
    lone.SetAsLastSibling();
    // -1 stands for having neither a parent nor a scene to be counted in.
    EXPECT_EQ(lone.siblingIndex(), -1);
    SceneObject& child = lone.CreateChild("Child");
    EXPECT_EQ(child.siblingIndex(), 0);
}

}  // namespace
