#include <gtest/gtest.h>

#include "CaseNames.h"
#include "UiTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

struct OutputCase {
    int width, height;
    float scale;       // output pixels per canvas unit
    float canvasHeight;  // the canvas's height in canvas units (its width stays 720)
    Rect canvasArea;   // where the canvas lands, in output pixels
};

// Where the n-th plain picture drawn lies on the output, in pixels (each is one quad).
Rect DrawnBounds(const DrawList& list, std::size_t n) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::size_t i = 4 * n; i < 4 * n + 4; ++i) {
        const DrawVertex& v = list.vertices[i];
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

class UiCanvasScalingTest : public BasicUiFixture<::testing::TestWithParam<OutputCase>> {
protected:
    Rect Drawn(std::size_t n) { return DrawnBounds(drawList(), n); }
};

// A background covering the canvas, a bar kept to the top, a button kept to
// the bottom and a card in the middle, as the scenes build them: on an output
// as tall as the reference or wider the canvas is fitted with bars at the
// sides; on a taller one (a phone) it keeps the reference width and grows in
// height, the background reaches both edges and the bar and button keep
// their distance from them while the card stays centred.
TEST_P(UiCanvasScalingTest, TheCanvasFitsWideOutputsAndGrowsOnTallOnes) {
    const OutputCase& c = GetParam();
    runtime.SetOutputSize(c.width, c.height);
    canvas().GetComponent<Canvas>()->SetLetterboxColor(Color::Rgb255(10, 20, 30));
    ui::NewCover(canvas(), "background", {}, CanvasCover::Fit::KeepAspect);
    ui::NewImage(canvas(), "topBar", {.at = {0, 600}, .size = {720, 80}, .edge = ui::Edge::Top});
    ui::NewImage(canvas(), "deal", {.at = {0, -560}, .size = {200, 100}, .edge = ui::Edge::Bottom});
    ui::NewImage(canvas(), "card", {.at = {0, 0}, .size = {130, 182}});
    Frames(1);

    const CanvasScaler& scaler = canvas().GetComponent<Canvas>()->scaler();
    EXPECT_NEAR(scaler.viewport().scale, c.scale, 1e-4);
    EXPECT_NEAR(scaler.canvasSize().y, c.canvasHeight, 0.01);
    EXPECT_NEAR(canvas().rectSize().y, c.canvasHeight, 0.01) << "the root rect is the canvas";
    EXPECT_EQ(drawList().clearColor, Color::Rgb255(10, 20, 30));
    ASSERT_EQ(drawList().vertices.size(), 16u);
    for (const DrawCommand& command : drawList().commands)
        EXPECT_EQ(command.clip, c.canvasArea) << "nothing spills into the bars";

    // Upright quads land on whole pixels; the cover is cut off at the canvas's sides.
    const Rect background = Drawn(0);
    EXPECT_NEAR(background.y, c.canvasArea.y, 0.5);
    EXPECT_NEAR(background.yMax(), c.canvasArea.yMax(), 0.5);
    EXPECT_LE(background.x, c.canvasArea.x + 0.5);
    EXPECT_GE(background.xMax(), c.canvasArea.xMax() - 0.5);
    EXPECT_NEAR(Drawn(1).y - c.canvasArea.y, 0 * c.scale, 0.5) << "the bar touches the top";
    EXPECT_NEAR(c.canvasArea.yMax() - Drawn(2).yMax(), 30 * c.scale, 0.5) << "the button keeps its gap to the bottom";
    EXPECT_NEAR(Drawn(3).y + Drawn(3).height / 2, c.canvasArea.y + c.canvasArea.height / 2, 0.5) << "the card is centred";
    EXPECT_NEAR(Drawn(3).height, 182 * c.scale, 1.01) << "nothing is squashed (both edges on whole pixels)";

    // A window's mouse position maps back to canvas units: the canvas's top-left corner is (0, its height).
    const Vec2 topLeft = scaler.OutputToCanvas({c.canvasArea.x, c.canvasArea.y});
    EXPECT_NEAR(topLeft.x, 0, 0.01);
    EXPECT_NEAR(topLeft.y, c.canvasHeight, 0.01);
    const Vec2 back = scaler.CanvasToOutput(scaler.OutputToCanvas({100, 200}));
    EXPECT_NEAR(back.x, 100, 0.01);
    EXPECT_NEAR(back.y, 200, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, UiCanvasScalingTest,
    ::testing::Values(OutputCase{720, 1280, 1, 1280, {0, 0, 720, 1280}},             // 9:16, the reference
                      OutputCase{360, 640, 0.5f, 1280, {0, 0, 360, 640}},             // 9:16, smaller
                      OutputCase{1170, 2532, 1.625f, 1558.154f, {0, 0, 1170, 2532}},  // 9:19.5, a phone at 3x
                      OutputCase{1080, 2520, 1.5f, 1680, {0, 0, 1080, 2520}},         // 9:21
                      OutputCase{721, 1282, 721 / 720.0f, 1280.224f, {0, 0, 721, 1282}},  // a hair taller
                      OutputCase{1920, 1080, 0.84375f, 1280, {656.25f, 0, 607.5f, 1080}},  // wider: side bars
                      OutputCase{800, 1280, 1, 1280, {40, 0, 720, 1280}},             // a little wider
                      OutputCase{0, 0, 1, 1280, {0, 0, 720, 1280}}),                  // no size yet
    CaseNames<OutputCase>([](const OutputCase& c) { return std::to_string(c.width) + "x" + std::to_string(c.height); }));

// A phone's notch and home indicator push what is kept to the edges in by
// their bands, whatever the output's shape.
TEST_F(UiFixture, WhatKeepsToAnEdgeClearsTheSafeArea) {
    struct Case {
        int width, height;
        SafeInsets insets;
        float topGap, bottomGap;  // output pixels between the bar and the top, the button and the bottom
    };
    const Case cases[] = {
        {1170, 2532, {141, 102}, 141, 30 * 1.625f + 102},
        {1170, 2532, {}, 0, 30 * 1.625f},
        {1920, 1080, {40, 20}, 40, 30 * 0.84375f + 20},
    };
    ui::NewImage(canvas(), "topBar", {.at = {0, 600}, .size = {720, 80}, .edge = ui::Edge::Top});
    ui::NewImage(canvas(), "deal", {.at = {0, -560}, .size = {200, 100}, .edge = ui::Edge::Bottom});
    for (const Case& c : cases) {
        runtime.SetOutputSize(c.width, c.height);
        runtime.SetSafeInsets(c.insets);
        Frames(1);
        ASSERT_EQ(drawList().vertices.size(), 8u);
        const Rect bar = DrawnBounds(drawList(), 0);
        const Rect deal = DrawnBounds(drawList(), 1);
        EXPECT_NEAR(bar.y, c.topGap, 0.5) << c.width << "x" << c.height << " top " << c.insets.top;
        EXPECT_NEAR(c.height - deal.yMax(), c.bottomGap, 0.5) << c.width << "x" << c.height << " bottom " << c.insets.bottom;
    }
}

// Turning a window or phone from wide to tall moves what keeps to the bottom
// before the next tap is routed, so the tap lands where the button is drawn.
TEST_F(UiFixture, ATapReachesAButtonWhereATallerOutputMovedIt) {
    int clicks = 0;
    ui::NewButton(canvas(), "deal", {.at = {0, -560}, .size = {200, 100}, .edge = ui::Edge::Bottom})
        .onClick.Add([&clicks] { ++clicks; });
    Frames(1);
    runtime.SetOutputSize(1080, 2520);
    Frames(1);
    const Vec2 drawnCentre = canvas().GetComponent<Canvas>()->scaler().OutputToCanvas({540, 2520 - 80 * 1.5f});
    Tap(drawnCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(RectCenterInCanvas(Object("deal")).y, 80, 0.01);
}

class UiCanvasTest : public UiFixture {};

TEST_F(UiCanvasTest, TheCanvasRectIsTheReferenceSizeOnAReferenceOutput) {
    SceneObject& root = canvas();
    root.SetSizeDelta({10, 10});
    SceneObject& other = ui::NewCanvas(scene(), "Other");
    EXPECT_EQ(other.rectSize(), CanvasScaler::kReferenceResolution) << "pinned while the scene is built";
    SceneObject& stretched = ui::NewStretched(other, "full");
    EXPECT_EQ(stretched.rectSize(), CanvasScaler::kReferenceResolution);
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
