#include "engine/ui/Canvas.h"

#include <algorithm>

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

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> out;
    if (!Runtime::exists()) return out;
    for (Scene* scene : Runtime::current().scenes().liveScenes())
        for (auto& root : scene->roots())
            if (root->activeInHierarchy())
                if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->enabled()) out.push_back(canvas);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return out;
}

}  // namespace eng
