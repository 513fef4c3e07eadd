#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace eng {

class Canvas;
class Graphic;
class SceneObject;

// What the walk knows about a graphic when it reaches it.
struct UiVisit {
    Graphic& graphic;
    SceneObject& object;
    const Affine& world;   // local -> canvas units
    Rect rect;             // the object's rect in local space
    float alpha;           // product of the CanvasGroup alphas above
    const Rect* clip;      // canvas units, from the RectMasks above; null = none
};

// Walks a canvas in drawing order (parents before children, siblings in
// order), through active objects only, carrying world transforms, group
// alpha and mask clipping down the tree.
class UiTraversal {
public:
    enum class Purpose {
        Drawing,     // skips what cannot be seen (alpha 0)
        Raycasting,  // skips what the pointer passes through
    };
    using Visitor = std::function<void(const UiVisit&)>;

    static void Walk(Canvas& canvas, Purpose purpose, const Visitor& visit);
};

}  // namespace eng
