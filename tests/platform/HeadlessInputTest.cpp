/*
 * Runs short input scripts against a small scene and checks which pointer, key and click events
 * reached it, and in which frame. The fixture stores a scene builder; the journal components it
 * adds append to vectors in the fixture, and the button listeners count in `clicks`. The tests
 * read these once Run has returned. The parameterised tests at the end use the same scene for
 * scripts that must stop with an error at a given line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "HeadlessFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBuild.h"

using namespace eng;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Writes down what the pointer does to its object, with the frame it happened in.
class PointerJournal : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Holds the address of the caller's vector, so the vector must live for as long as events can
    // reach this component. Here the fixture owns it.
    explicit PointerJournal(std::vector<std::string>& journal) : journal_(&journal) {}
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnBeginDrag(const PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(const PointerEventData&) override { Write("drag"); }
    void OnEndDrag(const PointerEventData&) override { Write("end-drag"); }

private:
    // An entry reads like "down@1". Events of one frame stay in the order they arrived, which the
    // tests compare too.
    void Write(const std::string& what) { journal_->push_back(what + "@" + std::to_string(Time::frameCount())); }
    std::vector<std::string>* journal_;
};

// Writes down the frames on which its keys went down, as the game's key checks see them.
class KeyJournal : public Component {
public:
    explicit KeyJournal(std::vector<std::string>& journal) : journal_(&journal) {}
    // The keys are polled in the order of this list, so two that went down in the same frame would
    // be written in list order. A key outside the list is not journaled.
    void Update() override {
        for (Key key : {Key::Escape, Key::Return, Key::Num3, Key::G})
            if (Input::GetKeyDown(key)) journal_->push_back(KeyName(key) + "@" + std::to_string(Time::frameCount()));
    }

private:
    std::vector<std::string>* journal_;
};

// A pad that journals the pointer, a counted btnDeal, and a dimming mask over
// everything when the test asks for one.
class HeadlessInput : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Only stored here and run later, so withMask is read when the scene is built: a test can
        // set the flag between two scripts and the next `start` puts the mask up.
        buildScene = [this](Scene& scene) {
            SceneObject& canvas = ui::NewCanvas(scene, "Canvas");
            canvas.AddComponent<KeyJournal>(keys);
            ui::NewImage(canvas, "pad", {.at = {0, 200}, .size = {400, 400}})
                .gameObject()
                .AddComponent<PointerJournal>(pointer);
            Button& deal = ui::NewButton(canvas, "btnDeal", {.at = {0, -400}, .size = {240, 90}}, {}, "DEAL");
            deal.onClick.Add([this] { clicks["btnDeal"] += 1; });
            AddUnshownButtons(canvas);
            // Added after the other children of the canvas, which puts it on top of them. It has a
            // button of its own, so a tap it catches is counted and not just lost.
            if (withMask) {
                Button& mask = ui::NewMask(canvas, "objMask").gameObject().AddComponent<Button>();
                mask.onClick.Add([this] { clicks["objMask"] += 1; });
            }
        };
    }

    // A hidden button, and a list in a clipping view with one button in view and one paged away.
    void AddUnshownButtons(SceneObject& canvas) {
        ui::NewButton(canvas, "btnHidden", {.at = {300, 0}, .size = {100, 60}}).gameObject().SetActive(false);
        SceneObject& view = ui::NewObject(canvas, "view", {.at = {0, 500}, .size = {200, 100}});
        view.AddComponent<RectMask>();
        // Measured from centre to centre, the view shows x from -100 to 100. btnInView covers -50
        // to 50; btnNextPage, 100 wide around 250, covers 200 to 300 and is clipped away
        // completely. It stays active all the same, so only the mask makes it unreachable.
        for (auto [name, x] : {std::pair{"btnInView", 0.0f}, std::pair{"btnNextPage", 250.0f}}) {
            Button& button = ui::NewButton(view, name, {.at = {x, 0}, .size = {100, 60}});
            // `name` is captured by value because the loop variable is gone by the time a click
            // arrives.
            button.onClick.Add([this, name] { clicks[name] += 1; });
        }
    }

    std::vector<std::string> pointer, keys;
    std::map<std::string, int> clicks;
    bool withMask = false;
};

TEST_F(HeadlessInput, ATapPressesOnOneFrameAndReleasesOnTheNext) {
    // The tap takes frames 1 and 2, so the frame count is 2 when the script ends. The click comes
    // in the frame of the release, after "up".
    const Result r = Run("start\ntap pad\nexpect-state frame 2\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(pointer, ElementsAre("down@1", "up@2", "click@2"));
}

TEST_F(HeadlessInput, ATapLandsOnWhateverIsOnTopThere) {
    EXPECT_EQ(Run("start\ntap btnDeal\n").status, 0);
    EXPECT_EQ(clicks["btnDeal"], 1);

    withMask = true;
    // The counts belong to the fixture and live through both scripts. Without this, btnDeal would
    // still show the 1 of the first run.
    clicks.clear();
    const Result r = Run("start\ntap btnDeal\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(clicks["btnDeal"], 0);
    EXPECT_EQ(clicks["objMask"], 1);
}

// A player cannot touch what is not shown, so a script that does is wrong;
// a harness that cannot know asks for tap-if-shown, which takes the same frames.
TEST_F(HeadlessInput, OnlyWhatIsShownCanBeTapped) {
    // Two frames each, shown or not.
    const Result r = Run("start\ntap-if-shown btnHidden\ntap-if-shown btnNextPage\ntap-if-shown btnInView\n"
                         "expect-state frame 6\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(clicks["btnInView"], 1);
    EXPECT_EQ(clicks["btnNextPage"], 0);
    // There is no `start` in this script: the scene of the previous one is still up, and the count
    // goes from 1 to 2.
    EXPECT_EQ(Run("tap btnInView\n").status, 0);
    EXPECT_EQ(clicks["btnInView"], 2);
    // tap-if-shown forgives an object that is not shown, but not a path that matches no object.
    EXPECT_EQ(Run("tap-if-shown nothing\n").status, 2);
}

TEST_F(HeadlessInput, PressSlideAndReleaseDragFrameByFrame) {
    // One frame for each command. The single slide both begins the drag and moves it, and on
    // release "up" comes before "end-drag".
    const Result r = Run("start\npress pad\nslide btnDeal\nrelease\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Released over another object: the drag ends, and the pad hears no click.
    EXPECT_THAT(pointer, ElementsAre("down@1", "begin-drag@2", "drag@2", "up@3", "end-drag@3"));
}

TEST_F(HeadlessInput, AKeyGoesDownForExactlyTheFrameOfItsCommand) {
    // `frames 1` uses up frame 2, which is why the journal jumps from 1 to 3. An entry repeated in
    // a later frame would mean that a key stayed down too long.
    const Result r = Run("start\nkey Escape\nframes 1\nkey 3\nkey G\nkey Return\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(keys, ElementsAre("Escape@1", "3@3", "G@4", "Return@5"));
}

// `line` counts from 1 and is the script line the error must name; `message` is the text expected
// right after it.
struct BrokenInput {
    const char* script;
    int line;
    const char* message;
};

class HeadlessBrokenInput : public HeadlessInput, public ::testing::WithParamInterface<BrokenInput> {};

TEST_P(HeadlessBrokenInput, StopsWithAScriptError) {
    const Result r = Run(GetParam().script);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("script error at line " + std::to_string(GetParam().line) + ": " + GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HeadlessBrokenInput,
    ::testing::Values(BrokenInput{"start\nslide pad\n", 2, "slide needs a pressed pointer"},
                      BrokenInput{"start\nrelease\n", 2, "release needs a pressed pointer"},
                      BrokenInput{"start\npress pad\npress btnDeal\n", 3, "the pointer is already pressed"},
                      BrokenInput{"start\npress pad\ntap pad\n", 3, "the pointer is already pressed"},
                      BrokenInput{"start\ntap nothing\n", 2, "no object at PATH \"nothing\""},
                      BrokenInput{"start\ntap Text\ntap\n", 3, "usage: tap PATH"},
                      BrokenInput{"start\nkey F13\n", 2, "unknown key \"F13\""},
                      BrokenInput{"start\ntap btnHidden\n", 2,
                                  "\"btnHidden\" (/Canvas/btnHidden) is not shown: it or a parent is inactive"},
                      BrokenInput{"start\npress view/btnNextPage\n", 2,
                                  "\"view/btnNextPage\" (/Canvas/view/btnNextPage) is not shown: it lies outside its view"},
                      BrokenInput{"start\nkey A B\n", 2, "usage: key NAME"}),
                         CaseNames<BrokenInput>(&BrokenInput::script));

}  // namespace
