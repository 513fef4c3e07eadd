/*
 * Walks a canvas's object tree depth first and hands the wanted graphics to a visitor, for drawing
 * and raycasting alike. Transform, alpha and clip are passed down by value, so a change made in
 * one branch reaches its descendants but not its siblings.
 */
#include "engine/ui/UiTraversal.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"

namespace eng {
namespace {

struct Inherited {
    Affine parentWorld;
    float alpha = 1;
    bool hasClip = false;
    Rect clip;
};

class Walker {
public:
    Walker(UiTraversal::Purpose purpose, const UiTraversal::Visitor& visit) : purpose_(purpose), visit_(visit) {}

    void Node(SceneObject& object, Inherited state) {
        const Affine world = state.parentWorld * object.localToParent();
        const Rect rect = object.localRect();
        Graphic* graphic = nullptr;
        for (auto& c : object.components()) {
            UiElement* element = UiElement::Of(*c);
            if (!element || !element->enabled()) continue;
            switch (element->uiRole()) {
                case UiElement::Role::Graphic:
                    // Only the first enabled graphic counts. Its visit waits until the loop ends,
                    // so a group or mask later in the component list still applies to it.
                    if (!graphic) graphic = static_cast<Graphic*>(element);
                    break;
                case UiElement::Role::Group:
                    // Returning here drops the object's own graphic and its whole subtree.
                    if (!ApplyGroup(static_cast<CanvasGroup&>(*element), state)) return;
                    break;
                case UiElement::Role::Mask:
                    if (!ApplyMask(TransformedBounds(world, rect), state)) return;
                    break;
            }
        }
        // The visit refers to this call's world and clip, so a visitor must copy whatever it
        // keeps.
        if (graphic && Wanted(*graphic, state))
            visit_({*graphic, object, world, rect, state.alpha, state.hasClip ? &state.clip : nullptr});
        state.parentWorld = world;
        for (auto& child : object.children())
            if (child->activeSelf()) Node(*child, state);
    }

private:
    bool ApplyGroup(const CanvasGroup& group, Inherited& state) const {
        state.alpha *= group.alpha();
        // Alpha matters only for drawing: a group faded to 0 still takes taps while blocksRaycasts
        // is on.
        if (purpose_ == UiTraversal::Purpose::Drawing) return state.alpha > 0;
        return group.blocksRaycasts();
    }

    static bool ApplyMask(const Rect& bounds, Inherited& state) {
        if (!state.hasClip) {
            state.hasClip = true;
            state.clip = bounds;
            return bounds.width > 0 && bounds.height > 0;
        }
        // The clip is both input and output, which works because IntersectRects computes the edges
        // before writing. A clip spanning 0 to 100 and bounds spanning 60 to 160 leave 60 to 100.
        return IntersectRects(state.clip, bounds, state.clip);
    }

    bool Wanted(const Graphic& graphic, const Inherited& state) const {
        if (purpose_ == UiTraversal::Purpose::Raycasting) return graphic.raycastTarget();
        return state.alpha * graphic.drawColor().a > 0;
    }

    UiTraversal::Purpose purpose_;
    const UiTraversal::Visitor& visit_;
};

}  // namespace

void UiTraversal::Walk(Canvas& canvas, Purpose purpose, const Visitor& visit) {
    SceneObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    Walker(purpose, visit).Node(root, Inherited{});
}

}  // namespace eng
