/*
 * Checks where layout components place and size child objects, by building small UI trees, running
 * frames and comparing rect centres with positions worked out by hand. Tests built on a container
 * read positions through a helper tied to that container's fixed corner, while the grid cases
 * measure from their own box. Layout passes run during a frame, so a test changes the tree, calls
 * Frames and only then reads the result; a forced rebuild is the one way shown round that wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CaseNames.h"
#include "UiTestFixture.h"
#include "engine/TestFonts.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Fonts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

using namespace eng;

namespace {

class UiLayoutTest : public UiFixture {
protected:
    // A container whose top-left corner is at canvas (100, 1100).
    SceneObject& Container(Vec2 size = {400, 600}) {
        SceneObject& o = ui::NewObject(canvas(), "container", {.at = {0, 0}, .size = size});
        // Anchors and pivot move to the top-left corner before the position is set, because an
        // anchored position is measured from the anchor: 180 below the top of the 1280-high canvas
        // is y = 1100. The top-left pivot also holds that corner still when a fitter changes the
        // size.
        o.rect().anchorMin = o.rect().anchorMax = o.rect().pivot = {0, 1};
        o.SetAnchoredPosition({100, -180});
        return o;
    }
    std::vector<SceneObject*> Children(SceneObject& parent, int count, Vec2 size = {50, 40}) {
        std::vector<SceneObject*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(&ui::NewObject(parent, "item_" + std::to_string(i), {.at = {0, 0}, .size = size}));
        return out;
    }
    // An object's rect centre as x right and y down from the container's top-left corner.
    static Vec2 Spot(const SceneObject& o) {
        // Holds only for objects inside Container(), whose corner (100, 1100) is written in here.
        // Change the position there and these two numbers must follow.
        const Vec2 c = RectCenterInCanvas(o);
        return {c.x - 100, 1100 - c.y};
    }
};

TEST_F(UiLayoutTest, AVerticalLayoutStacksShownChildrenFromTheTop) {
    SceneObject& box = Container();
    auto& layout = box.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({.left = 10, .right = 10, .top = 20, .bottom = 0});
    layout.SetSpacing(5);
    auto items = Children(box, 3);
    items[1]->SetActive(false);
    Frames(1);
    // The centre is padding plus half the child: x = 10 + 25, y = 20 + 20. The third child's top
    // is at 20 + 40 + 5 = 65, so its centre is 85; a hidden child that still counted would push it
    // to 130.
    EXPECT_EQ(Spot(*items[0]), (Vec2{35, 40}));
    EXPECT_EQ(Spot(*items[2]), (Vec2{35, 85})) << "the hidden child takes no room";
}

TEST_F(UiLayoutTest, ALayoutIsRecomputedAfterAChildIsToggledOrAdded) {
    SceneObject& box = Container();
    box.AddComponent<VerticalLayoutGroup>();
    auto items = Children(box, 3);
    Frames(1);
    // Two children of 40 above it and half its own height: 40 + 40 + 20.
    EXPECT_EQ(Spot(*items[2]).y, 100);

    items[0]->SetActive(false);
    Frames(1);
    EXPECT_EQ(Spot(*items[2]).y, 60);

    items[0]->SetActive(true);
    SceneObject& added = ui::NewObject(box, "added", {.at = {0, 0}, .size = {50, 40}});
    // Index 0 puts the new child ahead of the three older ones, so it takes the top slot and the
    // last one moves to 3 * 40 + 20 = 140.
    added.SetSiblingIndex(0);
    Frames(1);
    EXPECT_EQ(Spot(added).y, 20);
    EXPECT_EQ(Spot(*items[2]).y, 140);
}

TEST_F(UiLayoutTest, ALayoutSwitchedOffAndOnIsRecomputedAndForceRebuildRunsAtOnce) {
    SceneObject& box = Container();
    auto& layout = box.AddComponent<HorizontalLayoutGroup>();
    auto items = Children(box, 2);
    Frames(1);
    layout.SetEnabled(false);
    // A layout pass would now move the second child from 50 + 25 = 75 to 100 + 25 = 125. Staying
    // at 75 shows that no pass ran, and 125 later shows that enabling the layout is enough to
    // bring one.
    items[0]->SetSizeDelta({100, 40});
    Frames(1);
    EXPECT_EQ(Spot(*items[1]).x, 75) << "a switched-off layout leaves its children alone";
    layout.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Spot(*items[1]).x, 125);

    layout.SetSpacing(10);
    // No frame runs between the new spacing and the check, so 100 + 10 + 25 = 135 can only come
    // from this call.
    LayoutRebuilder::ForceRebuild(box);
    EXPECT_EQ(items[1]->anchoredPosition().x, 135) << "no frame needed";
}

TEST_F(UiLayoutTest, ChildAlignmentAndCrossSizeControlPlaceChildrenAcrossTheLine) {
    SceneObject& box = Container({400, 600});
    auto& layout = box.AddComponent<VerticalLayoutGroup>();
    layout.SetChildAlignment(TextAnchor::LowerRight);
    auto items = Children(box, 2);
    Frames(1);
    // The two children move to the bottom as one block, so the last centre is at 600 - 20 = 580,
    // and x is 400 - 25 = 375.
    EXPECT_EQ(Spot(*items[1]), (Vec2{375, 580}));
    layout.SetControlChildCrossSize(true);
    Frames(1);
    // Across a vertical line means the width: it stretches to the container's 400 while the height
    // of 40 is kept.
    EXPECT_EQ(items[0]->rectSize(), (Vec2{400, 40}));
}

// One grid setup with the cell centres it must give, x to the right and y down from the grid box's
// top-left corner.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<Vec2> spots;  // of children 0, 1, 2, 3, 4
};

// The parameterised base goes in underneath the UI fixture, so a test has both GetParam and the
// canvas helpers.
class UiGridLayoutTest : public BasicUiFixture<::testing::TestWithParam<GridCase>> {};

TEST_P(UiGridLayoutTest, CellsFillFromTheStartCorner) {
    const GridCase& c = GetParam();
    SceneObject& box = ui::NewObject(canvas(), "grid", {.at = {0, 0}, .size = {350, 400}});
    auto& grid = box.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 20});
    grid.SetConstraint(c.constraint, c.count);
    grid.SetStartCorner(c.corner);
    grid.SetStartAxis(c.axis);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&ui::NewObject(box, "cell_" + std::to_string(i)));
    Frames(1);
    // The 350 x 400 box is centred on (360, 640), so its corner lies half a width left and half a
    // height up, at (185, 840).
    const Vec2 topLeft{360 - 175, 640 + 200};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec2 centre = RectCenterInCanvas(*cells[i]);
        EXPECT_EQ((Vec2{centre.x - topLeft.x, topLeft.y - centre.y}), c.spots[i]) << c.name << " cell " << i;
        EXPECT_EQ(cells[i]->rectSize(), (Vec2{100, 50}));
    }
}

using C = GridLayoutGroup::Constraint;
using K = GridLayoutGroup::Corner;
using A = GridLayoutGroup::Axis;
// Columns repeat every 100 + 10 = 110 and rows every 50 + 20 = 70, from a first centre of (50,
// 25). The flexible grid gets three columns, as 3 * 100 + 2 * 10 = 320 fits in 350 and four would
// need 430. The start corner changes the filling order inside the block of cells, not the block's
// place: from the upper right, cell 0 is at x = 270, not against the box's edge at 300.
INSTANTIATE_TEST_SUITE_P(
    Grids, UiGridLayoutTest,
    ::testing::Values(
        GridCase{"two fixed columns", C::FixedColumnCount, 2, K::UpperLeft, A::Horizontal,
                 {{50, 25}, {160, 25}, {50, 95}, {160, 95}, {50, 165}}},
        GridCase{"as many columns as fit the width", C::Flexible, 1, K::UpperLeft, A::Horizontal,
                 {{50, 25}, {160, 25}, {270, 25}, {50, 95}, {160, 95}}},
        GridCase{"from the upper right", C::FixedColumnCount, 3, K::UpperRight, A::Horizontal,
                 {{270, 25}, {160, 25}, {50, 25}, {270, 95}, {160, 95}}},
        GridCase{"from the lower left", C::FixedColumnCount, 3, K::LowerLeft, A::Horizontal,
                 {{50, 95}, {160, 95}, {270, 95}, {50, 25}, {160, 25}}},
        GridCase{"two fixed rows, filled down first", C::FixedRowCount, 2, K::UpperLeft, A::Vertical,
                 {{50, 25}, {50, 95}, {160, 25}, {160, 95}, {270, 25}}}),
    CaseNames<GridCase>(&GridCase::name));

TEST_F(UiLayoutTest, AContentSizeFitterGrowsScrollContentWithItsRows) {
    SceneObject& content = Container({300, 10});
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({.left = 0, .right = 0, .top = 10, .bottom = 10});
    layout.SetSpacing(5);
    content.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                    ContentSizeFitter::Fit::PreferredSize);
    auto rows = Children(content, 4);
    Frames(1);
    // The height starts at 10, less than one row, so 195 can only come from the fitter; the
    // unconstrained width stays at 300.
    EXPECT_EQ(content.rectSize(), (Vec2{300, 10 + 4 * 40 + 3 * 5 + 10}));
    EXPECT_EQ(Spot(*rows[3]).y, 10 + 3 * 45 + 20);

    Destroy(*rows[0]);
    Frames(2);
    EXPECT_EQ(content.rectSize().y, 10 + 3 * 40 + 2 * 5 + 10);
}

TEST_F(UiLayoutTest, AFittedWrappingTextGrowsDownWithItsLines) {
    test_fonts::Load();
    Text& text = ui::NewText(canvas(), "txtTip", "one", {.at = {0, 0}, .size = {200, 10}}, {.size = 30, .wrap = true});
    text.gameObject().AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                              ContentSizeFitter::Fit::PreferredSize);
    Frames(1);
    const float oneLine = text.gameObject().rectSize().y;
    EXPECT_GT(oneLine, 20);
    text.SetText("one two three four five six seven");
    Frames(1);
    // More than 2.5 times the one-line height takes at least three lines, so a text that did not
    // wrap, or wrapped only once, fails here.
    EXPECT_GT(text.gameObject().rectSize().y, 2.5f * oneLine);
    EXPECT_EQ(text.gameObject().rectSize().x, 200) << "the width is left alone";
}

TEST_F(UiLayoutTest, NestedLayoutsSettleInnerSizesBeforeOuterPlacement) {
    SceneObject& outer = Container();
    outer.AddComponent<VerticalLayoutGroup>();
    // The row starts with no size. Were the outer layout to place its children before the row is
    // fitted, `below` would be centred at 0 + 20 = 20 instead of 90.
    SceneObject& row = ui::NewObject(outer, "row", {.at = {0, 0}, .size = {0, 0}});
    row.AddComponent<HorizontalLayoutGroup>();
    row.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                ContentSizeFitter::Fit::PreferredSize);
    Children(row, 3, {30, 70});
    SceneObject& below = ui::NewObject(outer, "below", {.at = {0, 0}, .size = {50, 40}});
    Frames(1);
    // Widths add up along the row, 3 * 30, while the height is that of the tallest child.
    EXPECT_EQ(row.rectSize(), (Vec2{90, 70}));
    EXPECT_EQ(Spot(below).y, 70 + 20) << "placed under the row's fitted height in the same frame";
}

}  // namespace
