#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Viewport.h"

namespace eng {

// Maps the canvas onto the output (Viewport::Fit): the 720 x 1280 portrait
// reference fitted with side bars on a wide output, the reference width
// with a taller canvas on a tall one. The canvas's root rect follows, so
// what is anchored to its top or bottom edge stays there. It remembers the
// fit of the last output it was given, so code holding a canvas can turn
// output pixels (a window's mouse position) into canvas units and back.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 kReferenceResolution{Viewport::kReferenceWidth, Viewport::kReferenceHeight};

    // An output that has no size yet is taken as the reference size.
    static Viewport Fit(int outputWidth, int outputHeight);
    // The fit of the running game's output (the reference when there is none).
    static Viewport FitOfOutput();

    const Viewport& viewport() const { return viewport_; }
    // The canvas's size in canvas units: the reference, or taller on a tall output.
    Vec2 canvasSize() const { return viewport_.size; }
    // The bands a notch or home indicator covers, in canvas units.
    const SafeInsets& safeInsets() const { return safeInsets_; }
    void SetOutputSize(int outputWidth, int outputHeight, SafeInsets safePixels = {});
    Vec2 CanvasToOutput(Vec2 canvasPoint) const { return viewport_.CanvasToPixels(canvasPoint); }
    Vec2 OutputToCanvas(Vec2 outputPixel) const { return viewport_.PixelsToCanvas(outputPixel); }

private:
    Viewport viewport_ = Fit(0, 0);
    SafeInsets safeInsets_;
};

// The root of a UI tree: a scene root whose rect is the canvas (the
// reference size, taller on a tall output), with its bottom-left corner at
// the canvas origin. Canvases draw in sorting order (lower first), then in
// scene and tree order.
class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Fills the bars around the canvas when the output is wider than it.
    Color letterboxColor() const { return letterboxColor_; }
    void SetLetterboxColor(Color color) { letterboxColor_ = color; }

    CanvasScaler& scaler() const;
    // Fits the canvas to the running game's output and pins its rect to the result.
    void FitToOutput();

    void Awake() override;

    // Pins an object's rect to the canvas of the running game's output (also
    // used while a scene is still being built, before Awake has run).
    static void PinToOutput(SceneObject& root);
    // The shown canvases of the live scenes, in the order they draw, into out
    // (emptied first). Keep out between frames and drawing allocates nothing.
    static void InDrawOrder(std::vector<Canvas*>& out);

private:
    int sortingOrder_ = 0;
    Color letterboxColor_ = Color::Black();
};

}  // namespace eng
