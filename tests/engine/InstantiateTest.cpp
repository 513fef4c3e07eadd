/*
 * Copies a small card tree with Instantiate and checks that the copy is complete, self-contained
 * and awake at the right moment. The fixture builds one template under an inactive shelf, and the
 * tests place copies under the active table or under a hidden child of it. CardView reports from
 * Awake into the fixture's seen list, so the list shows whether a copy has woken and what its refs
 * pointed at by then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Instantiate.h"

using namespace eng;
using ::testing::ElementsAre;

namespace {

class Marker : public Component {
public:
    int value = 0;
};

// Stays behind when its object is copied.
class Pinned : public Component {
public:
    // Declaring a copy constructor, even a deleted one, suppresses the implicit default
    // constructor, which AddComponent<Pinned>() needs.
    Pinned() = default;
    Pinned(const Pinned&) = delete;
};

// Refers into its own tree (face, its own sibling component) and outside it
// (table). On Awake it notes what its refs see, to show the copy is complete
// by then.
class CardView : public Component {
public:
    Ref<SceneObject> face;
    Ref<Marker> faceMarker;
    Ref<SceneObject> table;
    // A plain pointer, so a copy reports into the same list as its template; while it is null,
    // Awake records nothing.
    std::vector<std::string>* seen = nullptr;

    void Awake() override {
        if (!seen) return;
        const bool faceInside = face && face->IsChildOf(gameObject());
        const bool markerOnFace = faceMarker && &faceMarker->gameObject() == face.get();
        seen->push_back(std::string(faceInside ? "face inside" : "face outside") +
                        (markerOnFace ? ", marker on face" : ", marker elsewhere"));
    }
};

class InstantiateTest : public EngineFixture {
protected:
    void SetUp() override {
        table = &AddRoot("Table");
        // Templates sleep under a hidden shelf, like a prefab kept in the scene.
        SceneObject& shelf = AddRoot("Shelf");
        // Inactivity is inherited: the card's own flag stays on, so a copy placed under an active
        // parent can wake at once.
        shelf.SetActive(false);
        card = &shelf.CreateChild("Card");
        card->SetCentered({1, 2}, {60, 90});
        card->SetLocalRotation(15);
        SceneObject& faceObject = card->CreateChild("Face");
        faceObject.CreateChild("Pip");
        Marker& marker = faceObject.AddComponent<Marker>();
        marker.value = 42;
        view = &card->AddComponent<CardView>();
        view->face = faceObject;
        view->faceMarker = marker;
        view->table = *table;
        view->seen = &seen;
    }

    SceneObject* table = nullptr;
    SceneObject* card = nullptr;
    CardView* view = nullptr;
    std::vector<std::string> seen;
};

TEST_F(InstantiateTest, CopiesChildrenComponentsAndTransform) {
    SceneObject& copy = Instantiate(*card, table);
    EXPECT_EQ(copy.name(), "Card");
    EXPECT_EQ(copy.parent(), table);
    EXPECT_EQ(copy.anchoredPosition(), (Vec2{1, 2}));
    EXPECT_EQ(copy.sizeDelta(), (Vec2{60, 90}));
    EXPECT_EQ(copy.localRotation(), 15);
    ASSERT_NE(copy.Find("Face/Pip"), nullptr);
    ASSERT_NE(copy.Find("Face")->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copy.Find("Face")->GetComponent<Marker>()->value, 42);
    EXPECT_NE(copy.GetComponent<CardView>(), view);
}

TEST_F(InstantiateTest, RefsIntoTheTemplatePointIntoTheCopyAndOthersStay) {
    // Given a component, Instantiate copies the whole owning object and returns the copy's
    // counterpart of that component.
    CardView& copy = Instantiate(*view, table);
    EXPECT_EQ(copy.face.get(), copy.gameObject().Find("Face"));
    EXPECT_EQ(copy.faceMarker.get(), copy.gameObject().Find("Face")->GetComponent<Marker>());
    EXPECT_EQ(copy.table.get(), table);
    EXPECT_EQ(view->face.get(), card->Find("Face"));
}

TEST_F(InstantiateTest, TheCopyWakesOnlyOnceItIsCompleteAndTheTemplateStaysAsleep) {
    Instantiate(*card, table);
    // One entry, not two: the copy woke and the template did not.
    EXPECT_THAT(seen, ElementsAre("face inside, marker on face"));
    EXPECT_FALSE(card->activeInHierarchy());
}

TEST_F(InstantiateTest, ACopyUnderAHiddenParentSleepsUntilShown) {
    SceneObject& hidden = table->CreateChild("Hidden");
    hidden.SetActive(false);
    Instantiate(*card, &hidden);
    EXPECT_TRUE(seen.empty());
    hidden.SetActive(true);
    EXPECT_THAT(seen, ElementsAre("face inside, marker on face"));
}

TEST_F(InstantiateTest, TheCopyOfAComponentIsFoundPastComponentsThatStayBehind) {
    SceneObject& chip = card->parent()->CreateChild("Chip");
    // Pinned is added first so that positions differ: Marker sits one place earlier on the copy
    // than on the chip, and a lookup by index would miss it.
    chip.AddComponent<Pinned>();
    Marker& marker = chip.AddComponent<Marker>();
    marker.value = 7;
    Marker& copy = Instantiate(marker, table);
    EXPECT_EQ(copy.gameObject().parent(), table);
    EXPECT_EQ(copy.value, 7);
    EXPECT_EQ(copy.gameObject().GetComponent<Pinned>(), nullptr);
}

TEST_F(InstantiateTest, ACopyOfACopyPointsIntoItself) {
    SceneObject& first = Instantiate(*card, table);
    SceneObject& second = Instantiate(first, table);
    EXPECT_EQ(second.GetComponent<CardView>()->face.get(), second.Find("Face"));
    // Both copies hang directly under the table; the second is not nested in the first.
    EXPECT_EQ(table->childCount(), 2u);
}

}  // namespace
