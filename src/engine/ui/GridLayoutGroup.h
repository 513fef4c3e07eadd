#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in cells of one size, filled row by row (or column by column)
// from a start corner. The number of columns comes from the width
// (Flexible) or is fixed; a fixed row count gives as many columns as needed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // which way the cells fill first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis);
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraint(Constraint constraint, int count = 1);  // count below 1 counts as 1

    Vec2 PreferredSize() const override;

protected:
    void Apply() override;

private:
    struct Grid {
        int columns = 1, rows = 1;
    };
    Grid Shape(int cellCount) const;
    Vec2 BlockSize(Grid grid) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
};

}  // namespace eng
