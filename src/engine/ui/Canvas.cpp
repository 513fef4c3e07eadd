/*
 * Fits the reference canvas to an output size, pins canvas roots to the reference rect and
 * collects the canvases to draw. Awake does the pinning and makes sure a scaler exists.
 */
#include "engine/ui/Canvas.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"

namespace eng {

Viewport CanvasScaler::Fit(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0)
        return Viewport::Fit(static_cast<int>(kReferenceResolution.x), static_cast<int>(kReferenceResolution.y));
    return Viewport::Fit(outputWidth, outputHeight);
}

CanvasScaler& Canvas::scaler() const {
    if (auto* s = GetComponent<CanvasScaler>()) return *s;
    // The first call adds the missing scaler, so a const getter can change the object.
    return gameObject().AddComponent<CanvasScaler>();
}

void Canvas::Awake() {
    PinToReference(gameObject());
    scaler();
}

void Canvas::PinToReference(SceneObject& root) {
    RectLayout& r = root.rect();
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.sizeDelta = CanvasScaler::kReferenceResolution;
    r.anchoredPosition = {0, 0};
}

void Canvas::InDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    if (!Runtime::exists()) return;
    // Only scene roots are looked at, so a canvas on a child object is not listed.
    for (Scene* scene : Runtime::current().scenes().liveScenes())
        for (auto& root : scene->roots())
            if (root->activeInHierarchy())
                if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->enabled()) out.push_back(canvas);
    // An insertion sort: stable like std::stable_sort, without its buffer, and there are only a few canvases.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->sortingOrder_ > out[j]->sortingOrder_; --j)
            std::swap(out[j - 1], out[j]);
}

}  // namespace eng
