#pragma once
// Where objects are drawn on the canvas, for checks that nothing the player
// must read lies under something else.
#include "engine/core/SceneObject.h"
#include "engine/ui/UiGeometry.h"

namespace canvas_rects {

inline eng::Rect Of(const eng::SceneObject& object) {
    return eng::TransformedBounds(object.localToWorld(), object.localRect());
}

inline eng::Rect Grown(eng::Rect rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// True when the two share area; rects that only touch do not.
inline bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    eng::Rect shared;
    return eng::IntersectRects(a, b, shared);
}

inline bool Overlap(const eng::SceneObject& a, const eng::SceneObject& b) { return Overlap(Of(a), Of(b)); }

}  // namespace canvas_rects
