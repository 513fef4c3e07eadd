#include "engine/ui/CanvasCover.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

// A copy of a built cover keeps the size it was built with, not the one it grew to.
void CanvasCover::Awake() {
    if (builtSize_ == Vec2{}) builtSize_ = gameObject().sizeDelta();
}

void CanvasCover::Apply() {
    const auto* scaler = gameObject().GetComponentInParent<CanvasScaler>();
    if (!scaler) return;
    const Vec2 grown{scaler->canvasSize().x / CanvasScaler::kReferenceResolution.x,
                     scaler->canvasSize().y / CanvasScaler::kReferenceResolution.y};
    const float both = std::max(grown.x, grown.y);
    gameObject().SetSizeDelta(fit == Fit::Stretch ? builtSize_.Scale(grown) : builtSize_ * both);
}

}  // namespace eng
