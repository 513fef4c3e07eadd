#pragma once
#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class SceneObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the object's shown children inside its rect. Children are pinned to
// the top-left corner and keep their own pivot, rotation and scale; hidden
// children are skipped. Recomputes when shown, when a child is added,
// removed, reordered, shown, hidden or resized, when its own rect changes
// size, and when a setting changes.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    int orderAtSameDepth() const override { return 1; }

protected:
    std::vector<SceneObject*> ShownChildren() const;
    // Whether a child takes part in the layout. PreferredSize asks this of each
    // child instead of listing them: a size fitter asks for it every frame.
    static bool IsShown(const SceneObject& child) { return StateOf(child).shown; }
    Vec2 InnerSize() const;  // the rect less the padding
    // Puts a child's rect at a place measured from the inner area's top-left corner (x right, y down).
    void Place(SceneObject& child, Vec2 topLeft, Vec2 size) const;

    bool Changed() const override;
    void Remember() override;

private:
    struct ChildState {
        const SceneObject* child;
        bool shown;
        Vec2 size;
        bool operator==(const ChildState&) const = default;
    };
    static ChildState StateOf(const SceneObject& child);

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<ChildState> seenChildren_;
    Vec2 seenSize_;
};

}  // namespace eng
