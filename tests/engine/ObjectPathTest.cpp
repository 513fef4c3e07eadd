/*
 * Looks objects up by written path in a small live scene tree and checks which ones match. Without
 * a leading slash, a path names an object after some of its ancestors, in order and with gaps
 * allowed; with one, it must spell out each step from a root. The fixture loads the scene through
 * a Runtime, the parameterised cases compare FindAll results, and the remaining tests cover
 * malformed paths, FindFirst and the error texts of FindOne.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/Runtime.h"
#include "engine/core/ObjectPath.h"

using ::testing::UnorderedElementsAreArray;

namespace {

// Lobby/Machines/MachineNormalPlay/Panel/btnDeal, Lobby/Machines/MachineMultiPlay/btnDeal,
// a hidden Lobby/Popup/btnClose, and Settings/btnClose kept across scenes.
class ObjectPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.scenes().Register({"Lobby", {[](eng::Scene& scene) {
                                      eng::SceneObject& lobby = scene.CreateRoot("Lobby");
                                      eng::SceneObject& machines = lobby.CreateChild("Machines");
                                      machines.CreateChild("MachineNormalPlay").CreateChild("Panel").CreateChild("btnDeal");
                                      machines.CreateChild("MachineMultiPlay").CreateChild("btnDeal");
                                      eng::SceneObject& popup = lobby.CreateChild("Popup");
                                      popup.CreateChild("btnClose");
                                      popup.SetActive(false);
                                      scene.CreateRoot("Settings").CreateChild("btnClose");
                                  }}});
        runtime.scenes().LoadScene(0);
        // The load is applied here by hand, since the next line dereferences activeScene().
        runtime.scenes().ApplyPendingLoad();
        eng::Scene& lobby = *runtime.scenes().activeScene();
        // Settings moves out of the lobby's scene here, so a search through scenes() has two
        // scenes to cover.
        runtime.scenes().DontDestroyOnLoad(*lobby.Find("/Settings"));
    }
    void TearDown() override { runtime.scenes().UnloadAll(); }

    std::vector<std::string> Found(const std::string& path) {
        std::vector<std::string> paths;
        for (eng::SceneObject* o : eng::ObjectPath(path).FindAll(runtime.scenes())) paths.push_back(o->path());
        return paths;
    }

    eng::Runtime runtime;
};

struct PathCase {
    const char* path;
    std::vector<std::string> found;
};

class ObjectPathCases : public ObjectPathTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ObjectPathCases, NamesAnObjectAfterSomeOfItsAncestorsInOrder) {
    // The order of matches is left open here; FindFirst has its own test for that.
    EXPECT_THAT(Found(GetParam().path), UnorderedElementsAreArray(GetParam().found));
}

// The full-path case below keeps this string's c_str() pointer, so the string must outlive the
// test cases; at namespace scope it does.
const std::string kNormalDeal = "/Lobby/Machines/MachineNormalPlay/Panel/btnDeal";
const std::string kMultiDeal = "/Lobby/Machines/MachineMultiPlay/btnDeal";

// A leading slash adds "Full " to the label: "/Settings" is passed on as "Full /Settings", while
// "btnDeal" stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Paths, ObjectPathCases,
    ::testing::Values(PathCase{"btnDeal", {kNormalDeal, kMultiDeal}},
                      PathCase{"MachineMultiPlay/btnDeal", {kMultiDeal}},
                      PathCase{"Machines/MachineNormalPlay/btnDeal", {kNormalDeal}},  // Panel skipped
                      PathCase{"Lobby/btnDeal", {kNormalDeal, kMultiDeal}},
                      PathCase{"MachineNormalPlay/Machines/btnDeal", {}},  // ancestors out of order
                      PathCase{"Panel/MachineNormalPlay", {}},             // the last name is the object itself
                      PathCase{kNormalDeal.c_str(), {kNormalDeal}},
                      PathCase{"/Machines/MachineMultiPlay/btnDeal", {}},  // a full path starts at a root
                      PathCase{"/Lobby/MachineMultiPlay/btnDeal", {}},     // and skips nothing
                      PathCase{"Popup/btnClose", {"/Lobby/Popup/btnClose"}},   // hidden objects count
                      PathCase{"btnClose", {"/Lobby/Popup/btnClose", "/Settings/btnClose"}},  // both live scenes
                      PathCase{"/Settings", {"/Settings"}}, PathCase{"Nowhere", {}}),
                         CaseNames<PathCase>([](const PathCase& c) { return (c.path[0] == '/' ? "Full " : "") + std::string(c.path); }));

// The gap sits in a different place each time: after the root slash in "/" and "//Lobby", in the
// middle of "Lobby//btnDeal", at the end of "btnDeal/". An invalid path may still be searched and
// finds nothing.
TEST_F(ObjectPathTest, AnEmptySegmentIsNoPath) {
    for (const char* written : {"", "/", "Lobby//btnDeal", "btnDeal/", "//Lobby"}) {
        EXPECT_FALSE(eng::ObjectPath(written).valid()) << written;
        EXPECT_TRUE(Found(written).empty()) << written;
    }
}

TEST_F(ObjectPathTest, FindOneNamesTheMatchesOfAnAmbiguousPathAndFindFirstTakesTheEarliest) {
    const eng::ObjectPath deal("btnDeal");
    const eng::ObjectPath::Found ambiguous = deal.FindOne(runtime.scenes());
    EXPECT_EQ(ambiguous.object, nullptr);
    EXPECT_EQ(ambiguous.error, "ambiguous PATH \"btnDeal\": 2 objects (" + kNormalDeal + ", " + kMultiDeal + ")");
    // MachineNormalPlay is created before MachineMultiPlay, so its button is the earlier match.
    EXPECT_EQ(deal.FindFirst(runtime.scenes())->path(), kNormalDeal);
    EXPECT_EQ(deal.FindFirst(*runtime.scenes().activeScene())->path(), kNormalDeal);

    const eng::ObjectPath::Found one = eng::ObjectPath("MachineMultiPlay/btnDeal").FindOne(runtime.scenes());
    ASSERT_NE(one.object, nullptr);
    EXPECT_EQ(one.object->path(), kMultiDeal);
    EXPECT_TRUE(one.error.empty());
    EXPECT_EQ(eng::ObjectPath("Nowhere").FindOne(runtime.scenes()).error, "no object at PATH \"Nowhere\"");
    EXPECT_EQ(eng::ObjectPath("a//b").FindOne(runtime.scenes()).error, "bad PATH \"a//b\"");
}

TEST_F(ObjectPathTest, AnAmbiguityNamesFourMatchesAtMost) {
    eng::SceneObject& lobby = *runtime.scenes().activeScene()->Find("/Lobby");
    // With the two buttons from SetUp this makes 6 matches. The four new ones share the path
    // /Lobby/Row/btnDeal, so the count is of objects, not of distinct paths.
    for (int i = 0; i < 4; ++i) lobby.CreateChild("Row").CreateChild("btnDeal");
    const std::string error = eng::ObjectPath("btnDeal").FindOne(runtime.scenes()).error;
    // rfind with position 0 can match at the start alone, which makes it a prefix test.
    EXPECT_EQ(error.rfind("ambiguous PATH \"btnDeal\": 6 objects (", 0), 0u) << error;
    EXPECT_EQ(error.substr(error.size() - 6), ", ...)");
}

}  // namespace
