/*
 * Answers questions about the UI at a point in canvas units: which graphics lie there, where an
 * object's centre falls, and whether a mask or canvas cuts the point off. Every query brings dirty
 * layouts up to date first, since it reads rects and transforms that a pending rebuild may still
 * move.
 */
#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTraversal.h"

namespace eng {

std::vector<RaycastHit> RaycastAll(Vec2 point) {
    LayoutRebuilder::RebuildDirty();
    std::vector<RaycastHit> hits;
    std::vector<Canvas*> canvases;
    Canvas::InDrawOrder(canvases);
    for (Canvas* canvas : canvases)
        UiTraversal::Walk(*canvas, UiTraversal::Purpose::Raycasting, [&](const UiVisit& v) {
            if (v.clip && !v.clip->Contains(point)) return;
            if (v.world.a * v.world.d - v.world.b * v.world.c == 0) return;  // squashed flat: nothing to touch
            if (v.rect.Contains(v.world.Inverse().Apply(point))) hits.push_back({&v.graphic, &v.object});
        });
    // The walk visits in drawing order, so the last hit is the one drawn on top; TopmostAt relies
    // on it coming first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* TopmostAt(Vec2 point) {
    const auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().object;
}

Vec2 RectCenterInCanvas(const SceneObject& object) {
    LayoutRebuilder::RebuildDirty();
    return object.localToWorld().Apply(object.localRect().center());
}

bool ClippedAt(const SceneObject& object, Vec2 point) {
    LayoutRebuilder::RebuildDirty();
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        // A Canvas clips without needing a RectMask.
        const bool clips = (mask && mask->enabled()) || o->GetComponent<Canvas>();
        if (clips && !TransformedBounds(o->localToWorld(), o->localRect()).Contains(point)) return true;
    }
    return false;
}

}  // namespace eng
