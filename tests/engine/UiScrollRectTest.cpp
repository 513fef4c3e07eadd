/*
 * Checks how far a scroll view's content moves under drags, flicks and direct placement. The
 * fixture builds a masked viewport with taller content pinned to its top, and a drag helper feeds
 * the pointer one step per frame. Tests then read the content's vertical position, which grows as
 * the content moves up. Because a released drag can coast on, tests that need exact positions turn
 * inertia off first.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace eng;

namespace {

// A 400 x 400 viewport at the canvas centre showing the top of a 400 x 1200 column.
class UiScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        // The base goes first: it installs the UI system and sets the output size before any
        // object is built.
        UiFixture::SetUp();
        SceneObject& view = ui::NewImage(canvas(), "scroll", {.at = {0, 0}, .size = {400, 400}}).gameObject();
        view.AddComponent<RectMask>();
        content = &ui::NewObject(view, "content", {.at = {0, 0}, .size = {400, 1200}});
        // Anchor and pivot both sit at the top edge, so a position of 0 shows the top of the
        // column and 1200 - 400 = 800 shows its bottom.
        content->rect().anchorMin = content->rect().anchorMax = content->rect().pivot = {0.5f, 1};
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        Frames(1);
    }
    // A drag that moves the pointer by `by` in `frames` steps and lets go.
    void Drag(Vec2 by, int frames = 10) {
        Press(kCentre);
        // Equal steps, one frame each: 300 units in 10 frames is 30 per frame. Fewer frames for
        // the same distance make a faster flick.
        for (int i = 1; i <= frames; ++i) MoveTo(kCentre + by * (static_cast<float>(i) / frames));
        Release(kCentre + by);
    }
    float scrolled() const { return content->anchoredPosition().y; }

    SceneObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollRectTest, DraggingMovesTheContentButNeverPastItsEnds) {
    scroll->SetInertia(false);
    Drag({0, 300});
    EXPECT_NEAR(scrolled(), 300, 0.01);
    EXPECT_EQ(content->anchoredPosition().x, 0) << "a vertical view does not move sideways";

    // Starts from 300 and asks for 2300, which is held at 800.
    Drag({0, 2000});
    EXPECT_NEAR(scrolled(), 800, 0.01) << "the bottom edge stops at the viewport's bottom";
    // The normalised position runs against the scroll offset: 0 is the bottom, 1 the top.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);

    Drag({0, -3000});
    EXPECT_NEAR(scrolled(), 0, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(UiScrollRectTest, NormalizedPositionReadsAndPlacesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 800 = 600.
    EXPECT_NEAR(scrolled(), 600, 0.01) << "a quarter of the way up from the bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scrolled(), 800, 0.01);
}

TEST_F(UiScrollRectTest, AFlickCoastsOnSlowsDownAndStopsInsideTheEnds) {
    Drag({0, 100});
    const float atRelease = scrolled();
    Frames(1);
    // Movement in a single frame with no pointer input, so it comes from inertia alone.
    const float firstStep = scrolled() - atRelease;
    Frames(5);
    const float before = scrolled();
    Frames(1);
    const float laterStep = scrolled() - before;
    EXPECT_GT(firstStep, 0) << "it keeps going after the release";
    EXPECT_GT(laterStep, 0);
    EXPECT_LT(laterStep, firstStep) << "and slows down";
    RunSeconds(5);
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
    EXPECT_GT(scrolled(), before);
    EXPECT_LE(scrolled(), 800);

    // About 133 units per frame, much faster than the first drag's 10, so coasting alone would
    // carry the content past the end.
    Drag({0, 400}, 3);
    RunSeconds(5);
    EXPECT_NEAR(scrolled(), 800, 0.01) << "a hard flick stops at the end";
}

TEST_F(UiScrollRectTest, WithoutInertiaTheContentStopsAtTheRelease) {
    scroll->SetInertia(false);
    Drag({0, 200}, 4);
    const float atRelease = scrolled();
    Frames(10);
    // Compared exactly: even a tiny leftover drift would be a failure.
    EXPECT_EQ(scrolled(), atRelease);
}

TEST_F(UiScrollRectTest, ContentSmallerThanTheViewportStaysPut) {
    // 100 units of content in a 400 unit viewport leaves nothing to scroll, so the range is empty
    // and must not turn negative.
    content->SetSizeDelta({400, 100});
    Frames(1);
    Drag({0, 150});
    Frames(30);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

}  // namespace
