/*
 * Checks the vertices, colours, texture coordinates and clips that UI objects leave in the draw
 * list. A test builds objects under the fixture's canvas, runs Frames, then reads drawList(), so a
 * changed property shows only after another Frames call. Unless a test sets another output size,
 * the expected numbers rest on 720 x 1280 pixels at scale 1: the canvas centre is pixel (360,
 * 640), and canvas y points up while output y points down. Plain images and glyphs take four
 * vertices each, in drawing order, so quad n starts at vertex 4n. Text tests load the fonts before
 * they create any text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UiTestFixture.h"
#include "engine/TestFonts.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace eng;
using ::testing::FloatNear;
using ::testing::Pointwise;
using ::testing::UnorderedElementsAreArray;

namespace {

// Stops at the end of the list, so a frame that drew too little yields fewer points and fails the
// comparison instead of reading past the vertices.
std::vector<Vec2> Positions(const DrawList& list, std::size_t first = 0, std::size_t count = 4) {
    std::vector<Vec2> out;
    for (std::size_t i = first; i < first + count && i < list.vertices.size(); ++i)
        out.push_back({list.vertices[i].x, list.vertices[i].y});
    return out;
}

// The area that the triangles of a draw list cover, in square pixels.
float CoveredArea(const DrawList& list) {
    // Half the cross product of two edges is a triangle's area, and fabs makes the winding
    // irrelevant. Overlapping triangles count twice, so the sum equals the visible area only for
    // shapes without overlap. An empty list gives 0.
    float area = 0;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const DrawVertex& a = list.vertices[list.indices[i]];
        const DrawVertex& b = list.vertices[list.indices[i + 1]];
        const DrawVertex& c = list.vertices[list.indices[i + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Allows a hundredth of a pixel per axis, since positions pass through float rotation and scaling
// and need not come out exact.
MATCHER_P(NearPoint, expected, "") { return std::fabs(arg.x - expected.x) < 0.01f && std::fabs(arg.y - expected.y) < 0.01f; }

// Wraps each corner in its own tolerant matcher. Used with UnorderedElementsAreArray, this checks
// where the corners lie without fixing which one a quad starts from or its winding.
std::vector<::testing::Matcher<Vec2>> Near(std::initializer_list<Vec2> points) {
    std::vector<::testing::Matcher<Vec2>> out;
    for (Vec2 p : points) out.push_back(NearPoint(p));
    return out;
}

class UiDrawListTest : public UiFixture {
protected:
    // The position is an offset from the canvas centre to the image's centre, in canvas units with
    // y up. The returned reference lets a test change the image before the frame is drawn.
    Image& Box(Vec2 at = {0, 0}, Vec2 size = {100, 50}) {
        return ui::NewImage(canvas(), "box", {.at = at, .size = size});
    }
};

// The centre (0, 100) lands at y = 640 - 100 = 540, so a height of 50 spans 515 to 565, and a
// width of 100 around x = 360 spans 310 to 410. Two triangles give the six indices.
TEST_F(UiDrawListTest, AnImageIsOneQuadAtItsRectInOutputPixelsWithYDown) {
    Image& image = Box({0, 100});
    image.SetColor(Color::Rgb255(255, 0, 0, 255));
    Frames(1);
    ASSERT_EQ(drawList().vertices.size(), 4u);
    EXPECT_THAT(Positions(drawList()), UnorderedElementsAreArray(Near({{310, 515}, {410, 515}, {410, 565}, {310, 565}})));
    const DrawVertex& v = drawList().vertices[0];
    EXPECT_EQ((std::vector<int>{v.r, v.g, v.b, v.a}), (std::vector<int>{255, 0, 0, 255}));
    ASSERT_EQ(drawList().commands.size(), 1u);
    EXPECT_EQ(drawList().commands[0].texture, kNoTexture);
    EXPECT_EQ(drawList().commands[0].indexCount, 6u);
}

// The pivot here is the centre, so a quarter turn swaps the extents around (360, 640): 100 x 50
// becomes 50 wide and 100 high.
TEST_F(UiDrawListTest, ARotatedImageTurnsAboutItsPivot) {
    Image& image = Box();
    image.gameObject().SetLocalRotation(90);  // counter-clockwise on screen
    Frames(1);
    EXPECT_THAT(Positions(drawList()), UnorderedElementsAreArray(Near({{335, 590}, {385, 590}, {385, 690}, {335, 690}})));
}

TEST_F(UiDrawListTest, UprightQuadsLandOnWholeOutputPixelsAndTurnedOnesStayExact) {
    runtime.SetOutputSize(1280, 720);  // 0.5625 pixels per canvas unit, the canvas from x = 437.5
    // The odd size and offset put the edges between pixels. The left one is at 360 + 1 - 50.5 =
    // 310.5 units, or 437.5 + 310.5 * 0.5625 = about 612.16 pixels, so whole coordinates can come
    // only from rounding.
    Image& upright = Box({1, 1}, {101, 51});
    Frames(1);
    for (const DrawVertex& v : drawList().vertices) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
    }
    upright.gameObject().SetLocalRotation(30);
    Frames(1);
    // One fractional x is enough, because a turned quad may still have a corner that happens to
    // fall on a whole pixel.
    const bool anyFraction = std::any_of(drawList().vertices.begin(), drawList().vertices.end(),
                                         [](const DrawVertex& v) { return v.x != std::round(v.x); });
    EXPECT_TRUE(anyFraction) << "a turned quad is not bent onto the pixel grid";
}

TEST_F(UiDrawListTest, ChildrenFollowTheirParentsRotationAndScale) {
    SceneObject& parent = ui::NewObject(canvas(), "parent", {.at = {0, 0}, .size = {10, 10}});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    // The parent's scale also doubles the child's size, so 10 x 10 is drawn as 20 x 20 around
    // (360, 540).
    ui::NewImage(parent, "child", {.at = {50, 0}, .size = {10, 10}});
    Frames(1);
    // The child's centre: (50, 0) turned to (0, 50), doubled, then y flipped for the output.
    EXPECT_THAT(Positions(drawList()), UnorderedElementsAreArray(Near({{350, 530}, {370, 530}, {370, 550}, {350, 550}})));
}

TEST_F(UiDrawListTest, ASpriteSamplesItsRegionWithTheTopRowAtTheTop) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = 7;
    sprite->textureSize = {200, 100};
    // In texture coordinates the region runs from 50 / 200 = 0.25 to 150 / 200 = 0.75 across and
    // from 0 to 50 / 100 = 0.5 down. It is off-centre and partial, so sampling the whole texture
    // or flipping the rows would fail.
    sprite->region = {50, 0, 100, 50};  // texture pixels, rows from the top
    Image& image = Box();
    image.SetSprite(sprite);
    Frames(1);
    ASSERT_EQ(drawList().vertices.size(), 4u);
    EXPECT_EQ(drawList().commands[0].texture, 7u);
    for (const DrawVertex& v : drawList().vertices) {
        // Sorting the corners by their side of the centre (360, 640) pairs each with its texture
        // coordinate, whatever the vertex order.
        const bool left = v.x < 360, top = v.y < 640;
        EXPECT_FLOAT_EQ(v.u, left ? 0.25f : 0.75f);
        EXPECT_FLOAT_EQ(v.v, top ? 0.0f : 0.5f);
    }
}

TEST_F(UiDrawListTest, PreserveAspectFitsTheSpriteInsideTheRectCentred) {
    Image& image = Box({0, 0}, {100, 100});
    // The 2:1 picture is limited by the width of the square rect: 100 wide gives 50 high, centred
    // from y = 615 to 665, with equal gaps above and below.
    image.SetSprite(SpriteLibrary::Get().Add("wide", Bitmap(200, 100)));
    image.SetPreserveAspect(true);
    Frames(1);
    EXPECT_THAT(Positions(drawList()), UnorderedElementsAreArray(Near({{310, 615}, {410, 615}, {410, 665}, {310, 665}})));
}

TEST_F(UiDrawListTest, ASpriteWithBordersDrawsNineSlicesKeepingItsCorners) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = 3;
    sprite->textureSize = {30, 30};
    sprite->region = {0, 0, 30, 30};
    // Borders of 10 on a 30 x 30 picture leave a middle third each way, making a 3 x 3 grid. The
    // rect is larger in both directions, so only the middle bands stretch and the corners stay 10
    // x 10.
    sprite->borderLeft = sprite->borderRight = sprite->borderBottom = sprite->borderTop = 10;
    Image& image = Box({0, 0}, {300, 100});
    image.SetSprite(sprite);
    Frames(1);
    ASSERT_EQ(drawList().vertices.size(), 9u * 4);
    // The top-left corner cell is 10 x 10 output pixels and samples the picture's top-left third.
    EXPECT_THAT(Positions(drawList(), 6 * 4), UnorderedElementsAreArray(Near({{210, 590}, {220, 590}, {220, 600}, {210, 600}})));
    // This depends on emission order: cells run row by row from the bottom, so cell 6 starts the
    // top row at the left, and its first vertex is the outer corner.
    const DrawVertex& corner = drawList().vertices[6 * 4];
    EXPECT_FLOAT_EQ(corner.u, 0);
    EXPECT_FLOAT_EQ(corner.v, 0);
}

// Radial fills sweep an angle, which is a share of the area at every eighth of a turn.
TEST_F(UiDrawListTest, FillAmountShowsThatShareOfTheRect) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
    };
    // The radial amounts are multiples of 0.125 because, in a square, each eighth of a turn from a
    // side's middle covers an equal area: 0.125 of 40000 is 5000. Other angles would not match the
    // share.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f}, {FillMethod::Horizontal, FillOrigin::Right, 0.6f},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.5f},   {FillMethod::Radial360, FillOrigin::Bottom, 0.125f},
        {FillMethod::Radial360, FillOrigin::Top, 0.375f},    {FillMethod::Radial360, FillOrigin::Left, 0.75f},
        {FillMethod::Radial360, FillOrigin::Right, 1.0f},   {FillMethod::Horizontal, FillOrigin::Left, 0.0f},
    };
    // The square shape is needed for the radial cases. One image serves the whole table, so each
    // pass sets method, origin and amount anew and nothing carries over.
    Image& image = Box({0, 0}, {200, 200});
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Frames(1);
        EXPECT_NEAR(CoveredArea(drawList()), 200 * 200 * c.amount, 1.0f)
            << static_cast<int>(c.method) << " from " << static_cast<int>(c.origin) << " at " << c.amount;
    }
}

// The rect spans x = 260 to 460. A quarter of 200 is 50, so the fill kept at the right edge starts
// at 460 - 50 = 410.
TEST_F(UiDrawListTest, ARightHorizontalFillKeepsTheRightEdge) {
    Image& image = Box({0, 0}, {200, 100});
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(FillOrigin::Right);
    image.SetFillAmount(0.25f);
    Frames(1);
    for (const DrawVertex& v : drawList().vertices) EXPECT_GE(v.x, 410 - 0.01f);
}

// The first quarter turn from the bottom covers the lower left quadrant: x up to 360 and, with y
// pointing down, y from 640. An anticlockwise sweep would cover the lower right instead.
TEST_F(UiDrawListTest, AClockwiseRadialFillFromTheBottomSweepsTowardsTheLeft) {
    Image& image = Box({0, 0}, {200, 200});
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(FillOrigin::Bottom);
    image.SetFillAmount(0.25f);
    Frames(1);
    for (const DrawVertex& v : drawList().vertices) {
        EXPECT_LE(v.x, 360 + 0.01f);
        EXPECT_GE(v.y, 640 - 0.01f) << "below the centre on screen";
    }
}

// The groups are nested and the image has its own alpha, so the result shows that all three
// factors multiply, rather than the nearest group replacing the outer one.
TEST_F(UiDrawListTest, CanvasGroupAlphaMultipliesTheWholeSubtree) {
    SceneObject& panel = ui::NewObject(canvas(), "panel", {.at = {0, 0}, .size = {400, 400}});
    CanvasGroup& outer = panel.AddComponent<CanvasGroup>();
    SceneObject& inner = ui::NewObject(panel, "inner", {.at = {0, 0}, .size = {400, 400}});
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    Image& image = ui::NewImage(inner, "img", {.at = {0, 0}});
    image.SetAlpha(0.8f);
    outer.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    Frames(1);
    ASSERT_EQ(drawList().vertices.size(), 4u);
    EXPECT_EQ(drawList().vertices[0].a, 51);  // 0.8 * 0.5 * 0.5 of 255

    outer.SetAlpha(0);
    Frames(1);
    EXPECT_TRUE(drawList().vertices.empty()) << "a hidden group draws nothing";
}

// The image named "outside" lies at y = 300, beyond the mask's half height of 50, and is dropped.
// The one named "free" has the same place and size but is not under the mask, so its clip is the
// whole canvas.
TEST_F(UiDrawListTest, ARectMaskClipsItsSubtreeInOutputPixels) {
    SceneObject& viewport = ui::NewObject(canvas(), "viewport", {.at = {0, 0}, .size = {200, 100}});
    viewport.AddComponent<RectMask>();
    ui::NewImage(viewport, "inside", {.at = {0, 0}, .size = {500, 500}});
    ui::NewImage(viewport, "outside", {.at = {0, 300}, .size = {50, 50}});
    ui::NewImage(canvas(), "free", {.at = {0, 300}, .size = {50, 50}});
    Frames(1);
    ASSERT_EQ(drawList().commands.size(), 2u) << "the clipped image, then the free one; the one outside is dropped";
    EXPECT_EQ(drawList().commands[0].clip, (Rect{260, 590, 200, 100}));
    EXPECT_EQ(drawList().commands[1].clip, (Rect{0, 0, 720, 1280}));
}

// All five images share one position, so only drawing order decides what ends on top. The canvases
// are created out of order, with -1 last, to show that the sorting order decides and not creation.
TEST_F(UiDrawListTest, SiblingsDrawInTreeOrderAndCanvasesInSortingOrder) {
    Image& first = ui::NewImage(canvas(), "first", {.at = {0, 0}});
    ui::NewImage(canvas(), "second", {.at = {0, 0}}).SetColor(Color::Black());
    first.SetColor(Color::Rgb255(255, 0, 0));
    SceneObject& overlay = ui::NewCanvas(scene(), "Overlay", 5);
    ui::NewImage(overlay, "top", {.at = {0, 0}}).SetColor(Color::Rgb255(0, 0, 255));
    SceneObject& under = ui::NewCanvas(scene(), "Under", -1);
    ui::NewImage(under, "bottom", {.at = {0, 0}}).SetColor(Color::Rgb255(0, 255, 0));
    Frames(1);
    // Colours identify the images, read from the first vertex of each quad. Reading vertices
    // rather than commands keeps this independent of how quads are grouped into commands.
    std::vector<std::vector<int>> colours;
    for (std::size_t i = 0; i < drawList().vertices.size(); i += 4) {
        const DrawVertex& v = drawList().vertices[i];
        colours.push_back({v.r, v.g, v.b});
    }
    EXPECT_EQ(colours, (std::vector<std::vector<int>>{{0, 255, 0}, {255, 0, 0}, {0, 0, 0}, {0, 0, 255}}));
}

// The space draws no quad, so the four characters give three. The spade checks a glyph beyond
// ASCII.
TEST_F(UiDrawListTest, TextDrawsGlyphQuadsFromTheFontAtlasInsideItsRect) {
    test_fonts::Load();
    Text& text = ui::NewText(canvas(), "txtCoins", "A\u2660 B", {.at = {0, 0}, .size = {300, 100}}, {.size = 40});
    text.SetColor(Color::Rgb255(255, 255, 0));
    Frames(1);
    ASSERT_EQ(drawList().vertices.size(), 3u * 4) << "one quad per visible glyph";
    EXPECT_EQ(drawList().commands[0].texture, Fonts::Regular().atlasTexture());
    for (const DrawVertex& v : drawList().vertices) {
        EXPECT_GE(v.x, 210);
        EXPECT_LE(v.x, 510);
        EXPECT_GE(v.y, 590);
        EXPECT_LE(v.y, 690);
        EXPECT_EQ(v.b, 0);
    }

    text.SetShadow(Color::Black(), {3, -3});
    Frames(1);
    ASSERT_EQ(drawList().vertices.size(), 6u * 4);
    // The shadow's three glyphs fill vertices 0 to 11, so vertex 12 is the same corner of the
    // first real glyph. The canvas offset of -3 in y becomes +3 in the output.
    EXPECT_EQ(drawList().vertices[0].x, drawList().vertices[12].x + 3) << "the shadow first, offset";
    EXPECT_EQ(drawList().vertices[0].y, drawList().vertices[12].y + 3) << "down on screen";
}

// Screen pixels per atlas texel across the first glyph: 1 when the letters are sharp.
float PixelsPerTexel(const DrawList& list, float atlasWidth) {
    // Needs vertices 0 and 1 to be the ends of a horizontal edge, so that x and u both differ. A
    // glyph 20 pixels wide whose u range covers 20 texels gives 1; the same texels stretched over
    // 40 pixels give 2.
    const DrawVertex& left = list.vertices[0];
    const DrawVertex& right = list.vertices[1];
    return std::abs(right.x - left.x) / (std::abs(right.u - left.u) * atlasWidth);
}

TEST_F(UiDrawListTest, ATextGrownByItsScaleIsSetAgainForItsSizeSoItsLettersStaySharp) {
    test_fonts::Load();
    Text& text = ui::NewText(canvas(), "txtWin", "W", {.at = {0, 0}, .size = {120, 60}}, {.size = 40});
    text.SetOutline(Color::Black(), 2);
    for (const float scale : {1.0f, 1.1f, 2.0f, 3.0f}) {
        text.gameObject().SetLocalScale(scale);
        Frames(1);
        // Read after the frame, because setting the text at a new size may grow the atlas, and the
        // u values must be scaled by the width they were computed for.
        const float atlasNow = static_cast<float>(Fonts::Regular().atlasWidth());
        const std::size_t copies = drawList().vertices.size() / 4;
        ASSERT_EQ(copies, 5u) << "four outline copies and the letter";
        // At 1.1 the existing glyphs are simply stretched, hence 1.1 pixels per texel. At 2 and 3
        // the text is set again at the larger size, which brings the ratio back to 1.
        EXPECT_NEAR(PixelsPerTexel(drawList(), atlasNow), scale == 1.1f ? 1.1f : 1.0f, 0.05f) << scale;
        // The outline copies come first, so vertex 16 begins the letter itself. The first copy is
        // shifted sideways, and abs ignores in which direction.
        const float outline = drawList().vertices[16].x - drawList().vertices[0].x;
        EXPECT_NEAR(std::abs(outline), 2, 0.6f) << "the outline keeps its width on screen at " << scale;
    }
}

// A background load step that grows the glyph atlas (the lobby bakes its texts
// while the loading screen shows) must not leave the shown frame's text with uvs
// of the smaller atlas: the frame is drawn against the textures it is shown with.
TEST_F(UiDrawListTest, AFrameWhoseLoadStepGrowsTheGlyphAtlasDrawsTextFromTheGrownAtlas) {
    test_fonts::Load();
    ui::NewText(canvas(), "txtLoading", "LOADING 99%", {.at = {0, 0}, .size = {400, 80}}, {.size = 40});
    Frames(1);
    const int sizeBefore = Fonts::Regular().atlasWidth();
    const auto bakeMany = [](Scene&) {
        // Baking 26 sizes, from 20 to 120 in steps of 4, forces the growth. Texture coordinates
        // are fractions of the atlas size, so a glyph at texel 100 moves from 100 / 256 to 100 /
        // 512 if the width doubles from 256.
        for (int px = 20; px <= 120; px += 4) Fonts::Regular().Bake(Font::kCommonCharacters, px);
    };
    // Two steps, so the loading scene is still the one shown after the first.
    runtime.scenes().LoadSceneAsync(runtime.scenes().Register({"Next", {bakeMany, [](Scene&) {}}}));
    Frames(1);
    ASSERT_GT(Fonts::Regular().atlasWidth(), sizeBefore) << "the step did not grow the atlas";
    // A copy, so this frame's vertices can be compared with those of the next one. Exact equality
    // is expected, as the same text is then drawn from the same atlas.
    const std::vector<DrawVertex> shown = drawList().vertices;

    Frames(1);  // nothing changes the atlas now: this frame's text is right
    ASSERT_EQ(shown.size(), drawList().vertices.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].u, drawList().vertices[i].u) << "vertex " << i;
        EXPECT_EQ(shown[i].v, drawList().vertices[i].v) << "vertex " << i;
    }
}

TEST_F(UiDrawListTest, TheUiTweensFadeFillAndRecolourTheirGraphics) {
    Image& image = Box();
    SceneObject& panel = ui::NewObject(canvas(), "panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    tween::Fade(image, 0, 0.5f)->SetEase(Ease::Linear);
    tween::Fill(image, 0.25f, 0.5f)->SetEase(Ease::Linear);
    tween::Fade(group, 0.5f, 0.5f)->SetEase(Ease::Linear);
    // Fifteen frames cover half of the 0.5 seconds. With linear easing from 1, the fill is halfway
    // to 0.25, at 0.625, and the group is halfway to 0.5, at 0.75.
    Frames(15);
    EXPECT_NEAR(image.alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(image.fillAmount(), 0.625f, 0.02f);
    EXPECT_NEAR(group.alpha(), 0.75f, 0.02f);
    Frames(15);
    // Finished tweens must land exactly on their targets, so these comparisons have no tolerance,
    // unlike the halfway ones.
    EXPECT_EQ(image.alpha(), 0);
    EXPECT_EQ(image.fillAmount(), 0.25f);
    EXPECT_EQ(group.alpha(), 0.5f);

    // The fade left the image's alpha at 0, so reaching this colour also shows that the tween
    // drives alpha along with red, green and blue.
    tween::Color(image, Color{0, 0, 1, 1}, 0.1f);
    Frames(6);
    EXPECT_EQ(image.color(), (Color{0, 0, 1, 1}));
}

}  // namespace
