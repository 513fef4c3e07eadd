#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

// The upright box around a rect once transformed.
inline Rect TransformedBounds(const Affine& t, const Rect& r) {
    const Vec2 p[4] = {t.Apply({r.x, r.y}), t.Apply({r.xMax(), r.y}), t.Apply({r.xMax(), r.yMax()}),
                       t.Apply({r.x, r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// False when the two rects share no area.
inline bool IntersectRects(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace eng
