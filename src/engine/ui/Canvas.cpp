/*
 * Turns the output's pixel size into a canvas size for UI root rects. FitToOutput hands the
 * runtime's draw list size and safe insets to the scaler, then pins the root to the fit stored
 * there. PinToOutput computes the same size straight from the runtime, without touching a scaler.
 */
#include "engine/ui/Canvas.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {
// With both anchors at one point nothing stretches, so sizeDelta is the whole size.
void PinTo(SceneObject& root, Vec2 size) {
    RectLayout& r = root.rect();
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.sizeDelta = size;
    r.anchoredPosition = {0, 0};
}
}  // namespace

Viewport CanvasScaler::Fit(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0)
        return Viewport::Fit(static_cast<int>(kReferenceResolution.x), static_cast<int>(kReferenceResolution.y));
    return Viewport::Fit(outputWidth, outputHeight);
}

Viewport CanvasScaler::FitOfOutput() {
    if (!Runtime::exists()) return Fit(0, 0);
    const DrawList& out = Runtime::current().drawList();
    return Fit(out.width, out.height);
}

// The canvas always reaches the output's top and bottom edges (any bars are at the sides).
void CanvasScaler::SetOutputSize(int outputWidth, int outputHeight, SafeInsets safePixels) {
    viewport_ = Fit(outputWidth, outputHeight);
    const bool sized = outputWidth > 0 && outputHeight > 0;
    // Uses the scale stored just above, so the fit must come first: at scale 2, a 90 pixel top
    // band becomes 45 units.
    safeInsets_ = sized ? SafeInsets{safePixels.top / viewport_.scale, safePixels.bottom / viewport_.scale} : SafeInsets{};
}

CanvasScaler& Canvas::scaler() const {
    if (auto* s = GetComponent<CanvasScaler>()) return *s;
    return gameObject().AddComponent<CanvasScaler>();
}

void Canvas::FitToOutput() {
    CanvasScaler& s = scaler();
    // Without a runtime the scaler keeps its last fit, and the root is still pinned to it.
    if (Runtime::exists()) {
        const Runtime& runtime = Runtime::current();
        s.SetOutputSize(runtime.drawList().width, runtime.drawList().height, runtime.safeInsets());
    }
    PinTo(gameObject(), s.canvasSize());
}

void Canvas::Awake() { FitToOutput(); }

void Canvas::PinToOutput(SceneObject& root) { PinTo(root, CanvasScaler::FitOfOutput().size); }

void Canvas::InDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    if (!Runtime::exists()) return;
    // Looks only at scene roots, so a Canvas deeper in a tree is not listed.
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
