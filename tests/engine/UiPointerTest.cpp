/*
 * Drives a simulated pointer over small UI scenes and checks which object receives each event. The
 * tests build objects on the fixture's canvas, run a frame, then press, move and release, each of
 * which runs one more frame. Results are read from click counts kept by name, from button tints,
 * from a probe's list of events in order, or from the raycast functions directly. Later siblings
 * lie above earlier ones, so the order in which a scene is built matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRaycast.h"

using namespace eng;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes down every pointer event it hears.
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    std::vector<std::string> heard;
    void OnPointerEnter(const PointerEventData& e) override { heard.push_back(e.pressed ? "enter pressed" : "enter"); }
    void OnPointerExit(const PointerEventData&) override { heard.push_back("exit"); }
    void OnPointerDown(const PointerEventData&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { heard.push_back("click"); }
};

// Reading clicks[name] for a button that was never clicked inserts a zero, so expecting 0 needs no
// setup. Counts add up through a test and are not reset between taps.
class UiPointerTest : public UiFixture {
protected:
    // A button whose clicks are counted in clicks[name].
    Button& CountedButton(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size = {200, 100}) {
        Button& b = ui::NewButton(parent, name, {.at = at, .size = size});
        // The name is captured by copy because the parameter is gone by the time a click arrives.
        b.onClick.Add([this, name] { clicks[name] += 1; });
        return b;
    }
    // Turns an offset from the canvas centre into canvas units: {-200, 0} becomes {160, 640}.
    // Object positions are given from the parent's centre, so the same numbers can place a button
    // and hit it.
    static Vec2 Canvas(Vec2 fromCentre) { return kCentre + fromCentre; }
    std::map<std::string, int> clicks;
};

TEST_F(UiPointerTest, ADimmingMaskAboveAButtonTakesTheTap) {
    CountedButton(canvas(), "btnDeal", {0, 0});
    // Built after the button and therefore above it. It has its own Button, so the tap is not just
    // blocked but counted here.
    Button& closeOnMask = ui::NewMask(canvas(), "objMask").gameObject().AddComponent<Button>();
    closeOnMask.onClick.Add([this] { clicks["objMask"] += 1; });
    Frames(1);

    Tap(kCentre);
    EXPECT_EQ(clicks["btnDeal"], 0);
    EXPECT_EQ(clicks["objMask"], 1);

    // An inactive mask no longer catches the pointer, so the same point now reaches the button
    // below.
    closeOnMask.gameObject().SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(clicks["btnDeal"], 1);
}

TEST_F(UiPointerTest, AMaskWithoutHandlersStillStopsTheTap) {
    CountedButton(canvas(), "btnDeal", {0, 0});
    // Neither full transparency nor the lack of a handler lets the tap through: the topmost hit
    // decides, and the search does not go on to objects behind it.
    ui::NewMask(canvas(), "objMask", Color::Clear());
    Frames(1);
    Tap(kCentre);
    EXPECT_EQ(clicks["btnDeal"], 0);
}

TEST_F(UiPointerTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    CountedButton(canvas(), "btnLeft", {-200, 0});
    CountedButton(canvas(), "btnRight", {200, 0});
    Frames(1);

    // The buttons span -300 to -100 and 100 to 300 across, so the press and the release are each
    // well inside a different one.
    Press(Canvas({-200, 0}));
    MoveTo(Canvas({200, 0}));
    Release(Canvas({200, 0}));
    EXPECT_EQ(clicks["btnLeft"], 0);
    EXPECT_EQ(clicks["btnRight"], 0);

    Press(Canvas({-200, 0}));
    // The button reaches only 50 units above its centre, so 300 is clearly off it, while {-190,
    // 10} is inside again though not at the pressed point.
    MoveTo(Canvas({0, 300}));
    MoveTo(Canvas({-190, 10}));
    Release(Canvas({-190, 10}));
    EXPECT_EQ(clicks["btnLeft"], 1) << "sliding off and back onto the pressed button still clicks";
    EXPECT_EQ(clicks["btnRight"], 0);
}

TEST_F(UiPointerTest, APressAndReleaseInOneFrameClicks) {
    CountedButton(canvas(), "btnDeal", {0, 0});
    Frames(1);
    // Calls Input directly because Press and Release each run a frame, which would put the two
    // events in different frames.
    Input::PointerDown(kCentre);
    Input::PointerUp(kCentre);
    Frames(1);
    EXPECT_EQ(clicks["btnDeal"], 1);
}

TEST_F(UiPointerTest, ADisabledButtonIgnoresTapsAndShowsTheDisabledTint) {
    // Two ways to disable a button: its own flag here, and a CanvasGroup on the parent for the
    // other one.
    Button& own = CountedButton(canvas(), "btnOwnFlag", {-200, 0});
    SceneObject& panel = ui::NewObject(canvas(), "panel", {.at = {200, 0}, .size = {300, 300}});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    // Sits at the centre of the panel, so it is tapped at the panel's own offset of {200, 0}.
    Button& grouped = CountedButton(panel, "btnInGroup", {0, 0});
    Frames(1);

    own.SetInteractable(false);
    group.SetInteractable(false);
    Tap(Canvas({-200, 0}));
    Tap(Canvas({200, 0}));
    EXPECT_EQ(clicks["btnOwnFlag"], 0);
    EXPECT_EQ(clicks["btnInGroup"], 0);
    EXPECT_EQ(own.targetGraphic()->tint(), own.tints().disabled);
    EXPECT_EQ(grouped.targetGraphic()->tint(), grouped.tints().disabled);

    group.SetInteractable(true);
    // No frame runs between the group's change and this check, so the tint must follow at once and
    // not at the next update.
    EXPECT_EQ(grouped.targetGraphic()->tint(), grouped.tints().normal);
    Tap(Canvas({200, 0}));
    EXPECT_EQ(clicks["btnInGroup"], 1);
}

TEST_F(UiPointerTest, ThePressedTintShowsOnlyWhileTheHeldPointerIsOverTheButton) {
    Button& b = CountedButton(canvas(), "btnDeal", {0, 0});
    Frames(1);
    const Graphic& g = *b.targetGraphic();
    Press(kCentre);
    EXPECT_EQ(g.tint(), b.tints().pressed);
    // The pointer is still down but 400 units up, far beyond the button's half height of 50. Being
    // held is not enough for the pressed tint.
    MoveTo(Canvas({0, 400}));
    EXPECT_EQ(g.tint(), b.tints().normal);
    MoveTo(kCentre);
    EXPECT_EQ(g.tint(), b.tints().pressed);
    Release(kCentre);
    EXPECT_EQ(g.tint(), b.tints().normal);
    EXPECT_EQ(g.color(), Color::White()) << "the tint never touches the graphic's own colour";
}

TEST_F(UiPointerTest, HandlersAreFoundFromTheHitObjectUpThroughItsParents) {
    Button& b = CountedButton(canvas(), "btnDeal", {0, 0});
    // The icon covers the button's centre and is what the ray hits. It handles no clicks, so the
    // tap must climb to its parent.
    ui::NewImage(b.gameObject(), "imgIcon", {.at = {0, 0}, .size = {50, 50}});
    Frames(1);
    Tap(kCentre);
    EXPECT_EQ(clicks["btnDeal"], 1);
}

TEST_F(UiPointerTest, RaycastsSkipWhatThePointerCannotTouch) {
    // Fills the whole 720 x 1280 canvas behind everything else, so a point whose upper object is
    // skipped reports "back" instead of nothing.
    Image& back = ui::NewImage(canvas(), "back", {.at = {0, 0}, .size = {720, 1280}});
    // A viewport that clips a tall child to its rect.
    SceneObject& viewport = ui::NewObject(canvas(), "viewport", {.at = {0, 0}, .size = {200, 200}});
    viewport.AddComponent<RectMask>();
    // Reaches 300 units up and down from the centre, but the mask shows only 100 each way.
    ui::NewImage(viewport, "tall", {.at = {0, 0}, .size = {100, 600}});
    ui::NewImage(canvas(), "hidden", {.at = {-300, 0}, .size = {50, 50}}).gameObject().SetActive(false);
    // Drawn like any other image but opted out of raycasts by its own flag.
    ui::NewImage(canvas(), "decor", {.at = {300, 0}, .size = {50, 50}}, {.raycastTarget = false});
    SceneObject& ghost = ui::NewObject(canvas(), "ghostPanel", {.at = {0, 500}, .size = {100, 100}});
    // The flag is set on the panel, while the image is its child: the group's setting has to reach
    // the objects below it.
    ghost.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    ui::NewImage(ghost, "ghostChild", {.at = {0, 0}, .size = {100, 100}});
    // A scale of zero leaves no area to hit, although the rect still says 100 x 100.
    ui::NewImage(canvas(), "squashed", {.at = {0, -400}, .size = {100, 100}}).gameObject().SetLocalScale(0);
    Frames(1);

    struct Case {
        Vec2 at;
        const char* expected;
    };
    // {0, 250} lies inside the tall image's own rect but outside the viewport's, so it proves the
    // clipping. The other points that expect "back" each aim at the centre of one object that must
    // be skipped.
    const Case cases[] = {
        {Canvas({0, 50}), "tall"},     {Canvas({0, 250}), "back"},    {Canvas({-300, 0}), "back"},
        {Canvas({300, 0}), "back"},    {Canvas({0, 500}), "back"},    {Canvas({0, -400}), "back"},
        {Canvas({0, 0}), "tall"},
    };
    for (const Case& c : cases) {
        SceneObject* hit = TopmostAt(c.at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.expected) << "at " << c.at.x << "," << c.at.y;
    }
    // The viewport also contains this point but has no graphic of its own, so it is not counted as
    // a hit.
    EXPECT_EQ(RaycastAll(Canvas({0, 0})).size(), 2u) << "tall over back";
    back.gameObject().SetActive(false);
    EXPECT_EQ(TopmostAt(Canvas({0, 250})), nullptr);
}

TEST_F(UiPointerTest, AHoveringPointerEntersUnpressedAndAPressEntersAgainPressed) {
    PointerProbe& probe = ui::NewImage(canvas(), "card", {.at = {0, 0}}).gameObject().AddComponent<PointerProbe>();
    Frames(1);
    MoveTo(kCentre);
    EXPECT_THAT(probe.heard, ElementsAre("enter"));
    probe.heard.clear();

    Press(kCentre);
    Release(kCentre);
    // The hover that came before is closed with an exit and opened again as a pressed enter, so
    // handlers can tell a touch from a passing pointer. The click comes after the up.
    EXPECT_THAT(probe.heard, ElementsAre("exit", "enter pressed", "down", "up", "click"));
    probe.heard.clear();

    MoveTo(kCentre + Vec2{10, 0});
    EXPECT_THAT(probe.heard, IsEmpty()) << "moving within the object is no new enter";
    MoveTo(kCentre + Vec2{0, 300});
    EXPECT_THAT(probe.heard, ElementsAre("exit"));
}

TEST_F(UiPointerTest, APressedPointerSlidingOntoAnObjectEntersItPressed) {
    PointerProbe& left = ui::NewImage(canvas(), "cards_0", {.at = {-100, 0}}).gameObject().AddComponent<PointerProbe>();
    PointerProbe& right = ui::NewImage(canvas(), "cards_1", {.at = {100, 0}}).gameObject().AddComponent<PointerProbe>();
    Frames(1);
    Press(kCentre + Vec2{-100, 0});  // a touch landing: one pressed enter, then the press
    MoveTo(kCentre + Vec2{100, 0});
    Release(kCentre + Vec2{100, 0});
    // The up goes to the object that was pressed, even though the pointer is released over the
    // other one. There is no click, because the release happened elsewhere.
    EXPECT_THAT(left.heard, ElementsAre("enter pressed", "down", "exit", "up"));
    // The second object never saw the press, so it hears neither a down nor an up.
    EXPECT_THAT(right.heard, ElementsAre("enter pressed"));
}

TEST_F(UiPointerTest, DraggingAScrollViewCallsOffThePressOfTheButtonUnderIt) {
    SceneObject& view = ui::NewImage(canvas(), "scroll", {.at = {0, 0}, .size = {400, 400}}).gameObject();
    view.AddComponent<RectMask>();
    // Three times as tall as the view, which leaves the content room to scroll when dragged.
    SceneObject& content = ui::NewObject(view, "content", {.at = {0, 0}, .size = {400, 1200}});
    view.AddComponent<ScrollRect>().SetContent(&content);
    CountedButton(content, "btnRow", {0, 0});
    Frames(1);

    Press(kCentre);
    MoveTo(kCentre + Vec2{0, 40});
    // Comes back to within 10 units of the press, so the total distance at release is small. The
    // press has to stay cancelled once the drag to 40 has begun.
    MoveTo(kCentre + Vec2{0, 10});
    Release(kCentre + Vec2{0, 10});
    EXPECT_EQ(clicks["btnRow"], 0);

    Tap(kCentre);
    EXPECT_EQ(clicks["btnRow"], 1) << "a tap without a drag still reaches the row";
}

TEST_F(UiPointerTest, ATapLandsOnTheCentreOfAnObjectsRect) {
    SceneObject& panel = ui::NewObject(canvas(), "panel", {.at = {50, 50}, .size = {300, 300}});
    SceneObject& corner = ui::NewObject(panel, "corner", {.at = {100, -100}, .size = {40, 40}});
    // With the pivot at the lower left, the object's position names that corner, and its centre
    // lies half its size, {20, 20}, further on.
    corner.rect().pivot = {0, 0};
    // Across 50 + 100 + 20 = 170 and down 30 from the canvas centre, which is (530, 610).
    EXPECT_EQ(RectCenterInCanvas(corner), (kCentre + Vec2{50 + 100 + 20, 50 - 100 + 20}));
    panel.SetLocalScale(2);
    // The panel's scale doubles the child's offset and its half size together: 100 + 20 = 120 and
    // -100 + 20 = -80. The panel's own {50, 50} is not scaled, giving (650, 530).
    EXPECT_EQ(RectCenterInCanvas(corner), (kCentre + Vec2{50 + 2 * 120, 50 + 2 * -80}));
}

}  // namespace
