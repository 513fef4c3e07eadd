#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Viewport.h"

namespace eng {

// Maps the canvas (the 720 x 1280 portrait reference, y up) onto the output:
// scaled to fit keeping its aspect, centred, the rest left as letterbox bars.
// It remembers the fit of the last frame drawn, so code holding a canvas can
// turn output pixels (a window's mouse position) into canvas units and back.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 kReferenceResolution{Viewport::kReferenceWidth, Viewport::kReferenceHeight};

    // An output that has no size yet is taken as the reference size.
    static Viewport Fit(int outputWidth, int outputHeight);

    const Viewport& viewport() const { return viewport_; }
    void SetOutputSize(int outputWidth, int outputHeight) { viewport_ = Fit(outputWidth, outputHeight); }
    Vec2 CanvasToOutput(Vec2 canvasPoint) const { return viewport_.CanvasToPixels(canvasPoint); }
    Vec2 OutputToCanvas(Vec2 outputPixel) const { return viewport_.PixelsToCanvas(outputPixel); }

private:
    Viewport viewport_ = Fit(0, 0);
};

// The root of a UI tree: a scene root whose rect is always the reference
// size, with its bottom-left corner at the canvas origin. Canvases draw in
// sorting order (lower first), then in scene and tree order.
class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Fills the bars around the canvas when the output's aspect differs.
    Color letterboxColor() const { return letterboxColor_; }
    void SetLetterboxColor(Color color) { letterboxColor_ = color; }

    CanvasScaler& scaler() const;

    void Awake() override;

    // Pins an object's rect to the canvas rect (also used while a scene is
    // still being built, before Awake has run).
    static void PinToReference(SceneObject& root);
    // The shown canvases of the live scenes, in the order they draw, into out
    // (emptied first). Keep out between frames and drawing allocates nothing.
    static void InDrawOrder(std::vector<Canvas*>& out);

private:
    int sortingOrder_ = 0;
    Color letterboxColor_ = Color::Black();
};

}  // namespace eng
