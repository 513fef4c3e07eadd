/*
 * Puts an object's vertical anchors at the safe edge as a fraction of its parent's height, again
 * on every update.
 */
#include "engine/ui/SafeAreaAnchor.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

void SafeAreaAnchor::Apply() {
    SceneObject& object = gameObject();
    const SceneObject* parent = object.parent();
    const auto* scaler = object.GetComponentInParent<CanvasScaler>();
    if (!parent || !scaler) return;
    const float height = parent->rectSize().y;
    if (height <= 0) return;
    RectLayout& rect = object.rect();
    // With a top inset of 100 in a parent 2000 high, y is 0.95.
    const float y = edge == Edge::Top ? 1 - scaler->safeInsets().top / height : scaler->safeInsets().bottom / height;
    rect.anchorMin.y = rect.anchorMax.y = y;
}

}  // namespace eng
