/*
 * Checks how a 720 x 1280 canvas is fitted into output windows of other sizes and shapes, and when
 * a canvas draws at all. The drawing tests set up objects under the fixture's canvas, run a frame
 * and then read the draw list that frame produced, so a change made by a setter is visible only
 * after the next Frames call. The rect test runs no frame, because the size has to hold while the
 * scene is still being built.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "UiTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

struct WindowCase {
    int width, height;
    Rect canvasArea;  // where the 720 x 1280 canvas lands, in output pixels
};

class UiCanvasScalingTest : public BasicUiFixture<::testing::TestWithParam<WindowCase>> {};

// A full-canvas image shows where the canvas lands; the bars around it are
// the clear colour, which is the canvas's letterbox colour.
TEST_P(UiCanvasScalingTest, TheCanvasKeepsItsAspectCentredWithLetterboxBars) {
    const WindowCase& c = GetParam();
    runtime.SetOutputSize(c.width, c.height);
    canvas().GetComponent<Canvas>()->SetLetterboxColor(Color::Rgb255(10, 20, 30));
    ui::NewImage(canvas(), "background", {.at = {0, 0}, .size = {720, 1280}});
    Frames(1);

    EXPECT_EQ(drawList().clearColor, Color::Rgb255(10, 20, 30));
    ASSERT_EQ(drawList().commands.size(), 1u);
    EXPECT_EQ(drawList().commands[0].clip, c.canvasArea) << "nothing spills into the bars";
    // The bounds start inverted, so the first vertex replaces all four; with no vertices they
    // would stay at 1e9 and fail the checks below.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawVertex& v : drawList().vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // Upright quads land on whole pixels.
    EXPECT_NEAR(x0, c.canvasArea.x, 0.5);
    // Half a pixel is the most that rounding can move an edge: at 1920 x 1080 the left edge 656.25
    // may land on 656.
    EXPECT_NEAR(y0, c.canvasArea.y, 0.5);
    EXPECT_NEAR(x1, c.canvasArea.xMax(), 0.5);
    EXPECT_NEAR(y1, c.canvasArea.yMax(), 0.5);

    // A window's mouse position maps back to canvas units: its top-left corner is (0, 1280).
    const CanvasScaler& scaler = canvas().GetComponent<Canvas>()->scaler();
    const Vec2 topLeft = scaler.OutputToCanvas({c.canvasArea.x, c.canvasArea.y});
    EXPECT_NEAR(topLeft.x, 0, 0.01);
    EXPECT_NEAR(topLeft.y, 1280, 0.01);
    // The point (100, 200) lies in the left bar at 1920 x 1080, so the round trip also requires
    // that the mapping does not clamp to the canvas area.
    const Vec2 back = scaler.CanvasToOutput(scaler.OutputToCanvas({100, 200}));
    EXPECT_NEAR(back.x, 100, 0.01);
    EXPECT_NEAR(back.y, 200, 0.01);
}

// The scale is the smaller of the two size ratios: 1920 x 1080 gives 1080 / 1280 = 0.84375, so the
// canvas is 607.5 wide and starts at (1920 - 607.5) / 2 = 656.25. At 720 x 1600 the 320 spare rows
// split into 160 above and below. A 0 x 0 window must still yield a usable area, the canvas at
// scale 1.
INSTANTIATE_TEST_SUITE_P(Windows, UiCanvasScalingTest,
                         ::testing::Values(WindowCase{720, 1280, {0, 0, 720, 1280}},
                                           WindowCase{360, 640, {0, 0, 360, 640}},
                                           WindowCase{1920, 1080, {656.25f, 0, 607.5f, 1080}},
                                           WindowCase{720, 1600, {0, 160, 720, 1280}},
                                           WindowCase{0, 0, {0, 0, 720, 1280}}),
                         CaseNames<WindowCase>([](const WindowCase& c) { return std::to_string(c.width) + "x" + std::to_string(c.height); }));

class UiCanvasTest : public UiFixture {};

TEST_F(UiCanvasTest, TheCanvasRectIsAlwaysTheReferenceSize) {
    SceneObject& root = canvas();
    root.SetSizeDelta({10, 10});
    SceneObject& other = ui::NewCanvas(scene(), "Other");
    EXPECT_EQ(other.rectSize(), CanvasScaler::kReferenceResolution) << "pinned while the scene is built";
    SceneObject& stretched = ui::NewStretched(other, "full");
    EXPECT_EQ(stretched.rectSize(), CanvasScaler::kReferenceResolution);
    // The stretched object's local origin comes out at the canvas centre, 720 / 2 and 1280 / 2.
    EXPECT_EQ(stretched.localToWorld().Apply({0, 0}), (Vec2{360, 640}));
    (void)root;
}

TEST_F(UiCanvasTest, AHiddenOrDisabledCanvasDrawsNothing) {
    ui::NewImage(canvas(), "img", {.at = {0, 0}});
    Frames(1);
    EXPECT_EQ(drawList().vertices.size(), 4u);
    canvas().GetComponent<Canvas>()->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(drawList().vertices.empty());
    // Enabled again first, so that the inactive object alone accounts for the empty list below.
    canvas().GetComponent<Canvas>()->SetEnabled(true);
    canvas().SetActive(false);
    Frames(1);
    EXPECT_TRUE(drawList().vertices.empty());
}

}  // namespace
