#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a row or a column, in sibling order, each keeping its own
// size along the line (the column runs top to bottom, the row left to
// right). Across the line each child is aligned by the child alignment, or
// stretched to the full inner width/height with controlChildCrossSize.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool controlChildCrossSize() const { return controlCross_; }
    void SetControlChildCrossSize(bool control);

    Vec2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Apply() override;

private:
    float Main(Vec2 v) const { return vertical_ ? v.y : v.x; }
    float Cross(Vec2 v) const { return vertical_ ? v.x : v.y; }
    Vec2 FromAxes(float main, float cross) const { return vertical_ ? Vec2{cross, main} : Vec2{main, cross}; }

    bool vertical_;
    float spacing_ = 0;
    bool controlCross_ = false;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace eng
