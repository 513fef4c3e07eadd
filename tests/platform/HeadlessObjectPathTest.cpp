/*
 * Checks how an object path picks objects out of the live scenes. The fixture builds a small tree
 * and moves Settings out of the loaded scene, and Found turns the matches into full paths so that
 * they compare as text. A relative path may leave out ancestors but must keep their order and end
 * at the object itself, while a path with a leading slash has to spell out the whole chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/Runtime.h"
#include "platform/headless/ObjectPath.h"

using ::testing::UnorderedElementsAreArray;

namespace {

// Lobby/Machines/MachineNormalPlay/Panel/btnDeal, Lobby/Machines/MachineMultiPlay/btnDeal,
// a hidden Lobby/Popup/btnClose, and Settings/btnClose kept across scenes.
class HeadlessObjectPath : public ::testing::Test {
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
        // Carries out the load requested above, so that activeScene() is the finished Lobby when
        // it is dereferenced.
        runtime.scenes().ApplyPendingLoad();
        eng::Scene& lobby = *runtime.scenes().activeScene();
        runtime.scenes().DontDestroyOnLoad(*lobby.Find("/Settings"));
    }
    void TearDown() override { runtime.scenes().UnloadAll(); }

    std::vector<std::string> Found(const std::string& path) {
        std::vector<std::string> paths;
        for (eng::SceneObject* o : plat::ObjectPath(path).FindAll(runtime.scenes())) paths.push_back(o->path());
        return paths;
    }

    eng::Runtime runtime;
};

struct PathCase {
    // A borrowed pointer: the text has to live as long as the test cases do.
    const char* path;
    std::vector<std::string> found;
};

class HeadlessObjectPathCases : public HeadlessObjectPath, public ::testing::WithParamInterface<PathCase> {};

// The order of the matches is left open, but their number is not: an object reported twice fails
// the case.
TEST_P(HeadlessObjectPathCases, NamesAnObjectAfterSomeOfItsAncestorsInOrder) {
    EXPECT_THAT(Found(GetParam().path), UnorderedElementsAreArray(GetParam().found));
}

const std::string kNormalDeal = "/Lobby/Machines/MachineNormalPlay/Panel/btnDeal";
const std::string kMultiDeal = "/Lobby/Machines/MachineMultiPlay/btnDeal";

// Two buttons are named btnDeal. MachineMultiPlay/btnDeal narrows them to one, while Lobby/btnDeal
// still gives both, as Lobby is above each of them. The naming lambda puts "Full " before a rooted
// path, so /Settings is labelled "Full /Settings".
INSTANTIATE_TEST_SUITE_P(
    Paths, HeadlessObjectPathCases,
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

// "btnDeal/" ends in an empty name and is refused as a whole. It is not trimmed to btnDeal, which
// would find two objects. Searching with an invalid path gives an empty list.
TEST_F(HeadlessObjectPath, AnEmptySegmentIsNoPath) {
    for (const char* written : {"", "/", "Lobby//btnDeal", "btnDeal/", "//Lobby"}) {
        EXPECT_FALSE(plat::ObjectPath(written).valid()) << written;
        EXPECT_TRUE(Found(written).empty()) << written;
    }
}

}  // namespace
