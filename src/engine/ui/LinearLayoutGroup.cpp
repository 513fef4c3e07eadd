/*
 * Lays children out along one line with the same code for rows and columns: Main, Cross and
 * FromAxes swap x and y for a column. Apply takes the content length from PreferredSize, so both
 * must count the same children and spacing.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace eng {

void LinearLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    SetDirty();
}

void LinearLayoutGroup::SetControlChildCrossSize(bool control) {
    controlCross_ = control;
    SetDirty();
}

Vec2 LinearLayoutGroup::PreferredSize() const {
    float main = 0, cross = 0;
    int shown = 0;
    for (const auto& child : gameObject().children()) {
        if (!IsShown(*child)) continue;
        const Vec2 size = child->rectSize();
        main += Main(size);
        cross = std::max(cross, Cross(size));
        ++shown;
    }
    if (shown > 0) main += spacing_ * static_cast<float>(shown - 1);
    const Padding& p = padding();
    const Vec2 pad{p.left + p.right, p.top + p.bottom};
    return FromAxes(main + Main(pad), cross + Cross(pad));
}

void LinearLayoutGroup::Apply() {
    const auto children = ShownChildren();
    const Vec2 inner = InnerSize();
    const Vec2 align = AlignmentFraction(childAlignment());
    const Padding& p = padding();
    const Vec2 content = PreferredSize() - Vec2{p.left + p.right, p.top + p.bottom};
    // The free length is shared out by the alignment fraction: inner 300, content 200 and fraction
    // 0.5 start the line at 50. Content longer than the inner area makes this negative for a
    // non-zero fraction, so it overflows at the start too.
    float along = (Main(inner) - Main(content)) * Main(align);
    for (SceneObject* child : children) {
        Vec2 size = child->rectSize();
        if (controlCross_) size = FromAxes(Main(size), Cross(inner));
        const float across = (Cross(inner) - Cross(size)) * Cross(align);
        Place(*child, FromAxes(along, across), size);
        along += Main(size) + spacing_;
    }
}

}  // namespace eng
