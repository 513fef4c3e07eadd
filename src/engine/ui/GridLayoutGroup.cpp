/*
 * Lays out shown children in equal cells. Shape turns a child count into columns and rows,
 * BlockSize turns those into a length each way, and both PreferredSize and Apply build on the two,
 * so the size asked for and the placement follow the same rules. Each setter marks the layout
 * dirty instead of placing anything itself.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {
namespace {
// Rounds up for positive values: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells of this size fit in a length, with spacing between them.
int CellsThatFit(float length, float cell, float spacing) {
    if (cell + spacing <= 0) return 1;
    // The last cell needs no spacing after it, so one spacing is added to the length: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps float error from
    // losing a cell that just fits.
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 size) {
    cellSize_ = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    startCorner_ = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    startAxis_ = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = std::max(1, count);
    SetDirty();
}

GridLayoutGroup::Grid GridLayoutGroup::Shape(int cellCount) const {
    // Counting at least one cell keeps columns and rows at 1 or more, so the divisions here and in
    // Apply never divide by zero.
    const int n = std::max(1, cellCount);
    Grid g;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            g.columns = constraintCount_;
            g.rows = CeilDiv(n, g.columns);
            break;
        case Constraint::FixedRowCount:
            g.rows = constraintCount_;
            g.columns = CeilDiv(n, g.rows);
            break;
        case Constraint::Flexible: {
            const Vec2 inner = InnerSize();
            if (startAxis_ == Axis::Horizontal) {
                g.columns = CellsThatFit(inner.x, cellSize_.x, spacing_.x);
                g.rows = CeilDiv(n, g.columns);
            } else {
                g.rows = CellsThatFit(inner.y, cellSize_.y, spacing_.y);
                g.columns = CeilDiv(n, g.rows);
            }
            break;
        }
    }
    // A grid spans no more cells than its children fill.
    if (startAxis_ == Axis::Horizontal) {
        g.columns = std::min(g.columns, n);
        g.rows = std::min(g.rows, CeilDiv(n, g.columns));
    } else {
        g.rows = std::min(g.rows, n);
        // This can go below a fixed count: with 3 fixed columns, 4 children filling downwards make
        // 2 rows and so fill only 2 columns.
        g.columns = std::min(g.columns, CeilDiv(n, g.rows));
    }
    return g;
}

Vec2 GridLayoutGroup::BlockSize(Grid g) const {
    return {g.columns * cellSize_.x + (g.columns - 1) * spacing_.x, g.rows * cellSize_.y + (g.rows - 1) * spacing_.y};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const auto& children = gameObject().children();
    const auto count = static_cast<int>(
        std::count_if(children.begin(), children.end(), [](const auto& child) { return IsShown(*child); }));
    // Shape treats no children as one cell, so the empty case is handled here and leaves just the
    // padding.
    const Vec2 block = count > 0 ? BlockSize(Shape(count)) : Vec2{0, 0};
    const Padding& p = padding();
    return {block.x + p.left + p.right, block.y + p.top + p.bottom};
}

void GridLayoutGroup::Apply() {
    const auto children = ShownChildren();
    const Grid g = Shape(static_cast<int>(children.size()));
    const Vec2 origin = (InnerSize() - BlockSize(g)).Scale(AlignmentFraction(childAlignment()));
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int k = static_cast<int>(i);
        int column = startAxis_ == Axis::Horizontal ? k % g.columns : k / g.rows;
        int row = startAxis_ == Axis::Horizontal ? k / g.columns : k % g.rows;
        // Mirroring within the grid keeps a part-filled last row against the start corner: in 3
        // columns, child 3 has column 0, which becomes 2.
        if (fromRight) column = g.columns - 1 - column;
        if (fromBottom) row = g.rows - 1 - row;
        const Vec2 at{origin.x + column * (cellSize_.x + spacing_.x), origin.y + row * (cellSize_.y + spacing_.y)};
        Place(*children[i], at, cellSize_);
    }
}

}  // namespace eng
