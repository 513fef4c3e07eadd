/*
 * Gives the concrete layout groups their shared child placement and change detection. Remember
 * takes a snapshot of the children and the group's size after a layout, and Changed compares the
 * live tree with it, index by index, so a swap of two children counts as a change.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"

namespace eng {

void LayoutGroup::SetPadding(Padding padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    SetDirty();
}

std::vector<SceneObject*> LayoutGroup::ShownChildren() const {
    std::vector<SceneObject*> out;
    for (auto& child : gameObject().children())
        if (IsShown(*child)) out.push_back(child.get());
    return out;
}

Vec2 LayoutGroup::InnerSize() const {
    const Vec2 size = gameObject().rectSize();
    return {size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
}

void LayoutGroup::Place(SceneObject& child, Vec2 topLeft, Vec2 size) const {
    RectLayout& r = child.rect();
    // With both anchors on one point, sizeDelta is the full size and anchoredPosition leads from
    // the parent's top-left corner to the pivot, y up. Left padding 10, topLeft.x 20, width 100
    // and pivot.x 0.5 give x = 80.
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    r.anchoredPosition = {padding_.left + topLeft.x + r.pivot.x * size.x,
                          -(padding_.top + topLeft.y + (1 - r.pivot.y) * size.y)};
}

LayoutGroup::ChildState LayoutGroup::StateOf(const SceneObject& child) {
    return {&child, child.activeSelf() && !child.destroyRequested(), child.sizeDelta()};
}

bool LayoutGroup::Changed() const {
    if (!(gameObject().rectSize() == seenSize_)) return true;
    const auto& children = gameObject().children();
    if (children.size() != seenChildren_.size()) return true;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!(seenChildren_[i] == StateOf(*children[i]))) return true;
    return false;
}

void LayoutGroup::Remember() {
    seenChildren_.clear();
    for (auto& child : gameObject().children()) seenChildren_.push_back(StateOf(*child));
    seenSize_ = gameObject().rectSize();
}

}  // namespace eng
